#!/bin/sh
# kolvane --analyze as a user runs it, with no display and a German locale:
# the curve as read on standard output with decimal points, the minima and
# the spacing on standard error; a file that cannot be read exits 1 naming
# its line, options that do not fit the file exit 2, and 200 MB of random
# bytes are refused after the first piece.
#   analyze_command.sh <kolvane>
set -eu
kolvane=$1
. "$(dirname "$0")/command_session.sh"

# A curve with dips every 4.9 V, its minima a little below 7.2, 12.1, 17.0,
# 21.9 and 26.8 V; their least-squares spacing is 4.904 V.
curve='function current(u) { return u <= 0 ? 0 : (u / 30) ^ 1.6 * (1.15 - cos(2 * 3.14159265358979 * (u - 2.3) / 4.9)) }'
# Noise from a generator of our own, the same with any awk.
noise='function noise() { seed = (seed * 1103515245 + 12345) % 2147483648; return seed / 2147483648 - 0.5 }'

# An oscilloscope's export: a preamble, the ramp as U/10 on CH2 in a
# sawtooth of two ramps, the current as amplifier volts with noise, a spike
# now and then, clipped at 5.5 V.
awk "$curve $noise"'BEGIN {
  seed = 1
  print "Model,DSO-X 1102"; print "Record Length,2400"; print "Sample Interval,1e-4"
  print "TIME,CH1,CH2"
  for (k = 0; k < 2400; k++) {
    u = 30 * (k % 1200) / 1199
    i = 3 * current(u) + 0.04 * noise()
    if (k % 97 == 50) i += 2
    if (i > 5.5) i = 5.5
    printf "%.4e,%.2f,%.4f\n", k * 1e-4, i, u / 10 + 0.004 * noise()
  }
}' >"$dir/scope.csv"

run --analyze "$dir/scope.csv" --voltage-factor 10 --sweep 2
cat "$dir/err"
[ "$status" -eq 0 ] || fail "scope: exit status $status"
[ "$(head -n 1 "$dir/out")" = "voltage_V,current_au" ] || fail "scope: header $(head -n 1 "$dir/out")"
# Two fields on every line, numbers with points only.
awk -F, 'NR > 1 && (NF != 2 || $1 !~ /^-?[0-9.e+-]+$/) { exit 1 }' "$dir/out" || fail "scope: a bad line"
grep -q '^voltage: column 3 (CH2), times 10$' "$dir/err" || fail "scope: voltage column"
grep -q '^current: column 2 (CH1), in au$' "$dir/err" || fail "scope: current column"
grep -q '^sweep 2 of 2: lines 1[23][0-9][0-9] to 2[34][0-9][0-9]$' "$dir/err" || fail "scope: the second ramp"
[ "$(grep -c '^minimum [1-5]: [0-9]*\.[0-9]* V ± 0\.[0-9]* V$' "$dir/err")" -eq 5 ] || fail "scope: five minima"
grep '^ΔU = ' "$dir/err" | awk '{ if ($3 < 4.86 || $3 > 4.95 || $6 > 0.05) exit 1 }' || fail "scope: spacing"
grep -q '^ΔU = [0-9]\.[0-9]* V ± 0\.[0-9]* V$' "$dir/err" || fail "scope: no spacing line"
# The spacings by order, and the excitation energy read off them: even
# spacings give E_a at their mean.
[ "$(grep -c '^spacing [1-4]–[2-5]: [0-9]*\.[0-9]* V ± 0\.[0-9]* V$' "$dir/err")" -eq 4 ] || fail "scope: four spacings"
grep '^E_a = ' "$dir/err" | awk '{ if ($3 < 4.7 || $3 > 5.1 || $4 != "eV" || $7 != "eV") exit 1 }' ||
  fail "scope: $(grep E_a "$dir/err")"
grep -q '^λ/L = -\?[0-9.]* ± [0-9.]*$' "$dir/err" || fail "scope: no λ/L line"
grep -qx 'gas: mercury' "$dir/err" || fail "scope: $(grep '^gas' "$dir/err")"

# The same run for a report: the results in long form, the figure as SVG,
# PNG (drawn without a display) and PDF at the size asked; a figure that
# cannot be written exits 1 and leaves no file.
run --analyze "$dir/scope.csv" --voltage-factor 10 --sweep 2 --results "$dir/results.csv" --plot "$dir/figure.svg"
[ "$status" -eq 0 ] || fail "report: exit status $status: $(cat "$dir/err")"
[ "$(head -n 1 "$dir/results.csv")" = "quantity,order,value,uncertainty,unit" ] || fail "report: results header"
[ "$(grep -c '^minimum,[1-5],[0-9]*\.[0-9]*,0\.[0-9]*,V$' "$dir/results.csv")" -eq 5 ] || fail "report: five minima"
grep -q '^spacing,1-2,' "$dir/results.csv" || fail "report: spacing by orders"
grep -q '^E_a,,[0-9.]*,[0-9.]*,eV$' "$dir/results.csv" || fail "report: E_a"
grep -qx 'gas,,mercury,,' "$dir/results.csv" || fail "report: gas"
grep -qx 'voltage_factor,,10,,' "$dir/results.csv" || fail "report: voltage factor"
grep -q 'width="1600" height="1000"' "$dir/figure.svg" || fail "report: svg size"
[ "$(grep -c 'stroke-dasharray' "$dir/figure.svg")" -eq 5 ] || fail "report: the minima marked"
for size in 1600x1000 2480×1748; do
  run --analyze "$dir/scope.csv" --voltage-factor 10 --plot "$dir/figure.png" --size "$size"
  [ "$status" -eq 0 ] || fail "report png $size: exit status $status: $(cat "$dir/err")"
  [ "$(od -An -tx1 -j16 -N8 "$dir/figure.png" | tr -d ' \n')" = "$(printf '%08x%08x' $(echo "$size" | sed 's/×/ /; s/x/ /'))" ] ||
    fail "report png: not $size"
done
run --analyze "$dir/scope.csv" --voltage-factor 10 --plot "$dir/figure.pdf"
[ "$status" -eq 0 ] && [ "$(head -c 5 "$dir/figure.pdf")" = "%PDF-" ] || fail "report pdf: $status $(cat "$dir/err")"
run --analyze "$dir/scope.csv" --voltage-factor 10 --plot "$dir/none/figure.svg"
[ "$status" -eq 1 ] && grep -q 'figure.svg: cannot be written' "$dir/err" || fail "report: unwritable, status $status"
[ ! -e "$dir/none" ] || fail "report: left a file"

# The gas the spacing fits, and the factor that would make a misread voltage
# column fit one: neon and argon curves as written, and a neon curve typed
# in twice its volts under a header "U/2", which reads as U × 2.
check_gas() { # <header> <spacing> <top volts> <written per volt> <expected line>
  awk -v header="$1" -v spacing="$2" -v top="$3" -v written="$4" 'BEGIN {
    print header ",I/nA"
    for (k = 0; k <= 800; k++) {
      u = top * k / 800; i = 0.2 + u / top
      for (v = spacing + 2; v < top; v += spacing) i -= 0.15 * exp(-((u - v) / (spacing / 8)) ^ 2)
      printf "%.4f,%.5f\n", u * written, i
    }
  }' >"$dir/gas.csv"
  run --analyze "$dir/gas.csv"
  [ "$status" -eq 0 ] || fail "gas $1 $2: exit status $status"
  grep -qxF "$5" "$dir/err" || fail "gas $1 $2: $(grep '^gas' "$dir/err")"
}
check_gas U/V 18.7 80 1 'gas: neon'
check_gas U/V 11.6 60 1 'gas: argon'
check_gas U/2 18.7 80 2 'gas: none fits (× 2); × 0.5 gives neon'
check_gas U/V 8 60 1 'gas: none fits (× 1)'
# Where no gas fits, there are no levels to read an energy of.
grep -qx 'E_a, λ/L: not plausible: no gas has this spacing' "$dir/err" || fail "no gas: $(grep '^E_a' "$dir/err")"

# Spacings that grow by 0.1 V per order from a lowest level of 4.67 eV, as
# in a real mercury tube: E_a below their mean spacing of 4.92 V, and a
# positive λ/L; with two dips only, it says why there is none.
for dips in 5 2; do
  awk -v dips=$dips 'BEGIN {
    print "U/V,I/nA"
    v = 2; for (n = 1; n <= dips; n++) { v += 4.67 * (1 + (2 * n - 1) * 0.1 / 9.34); place[n] = v }
    for (k = 0; k <= 600; k++) {
      u = k / 20; i = 0.2 + u / 30
      for (n = 1; n <= dips; n++) i -= 0.15 * exp(-((u - place[n]) / 0.6) ^ 2)
      printf "%.3f,%.5f\n", u, i
    }
  }' >"$dir/growing.csv"
  run --analyze "$dir/growing.csv"
  [ "$status" -eq 0 ] || fail "growing $dips: exit status $status"
  if [ "$dips" -eq 5 ]; then
    grep '^E_a = ' "$dir/err" | awk '{ if ($3 > 4.85 || $3 < 4.5) exit 1 }' || fail "growing: $(grep E_a "$dir/err")"
    grep '^λ/L = ' "$dir/err" | awk '{ if ($3 <= 0 || $3 - 2 * $5 <= 0) exit 1 }' || fail "growing: $(grep λ "$dir/err")"
  else
    grep -q '^E_a: fewer than three minima' "$dir/err" || fail "two dips: $(tail -n 1 "$dir/err")"
  fi
done

# A logger's export: Latin-1 names, units, a blank line, TAB, decimal
# commas, CRLF; a hand-typed 0.5 V step.
awk "$curve"'BEGIN {
  printf "Anal\363gico 1\tAnal\363gico 2\r\nU1/V\tIA/nA\r\n\r\n"
  for (k = 0; k <= 60; k++) { line = sprintf("%.2f\t%.4f", k / 2, 10 * current(k / 2)); gsub(/\./, ",", line); printf "%s\r\n", line }
}' >"$dir/logger.txt"
run --analyze "$dir/logger.txt"
[ "$status" -eq 0 ] || fail "logger: exit status $status"
[ "$(head -n 1 "$dir/out")" = "voltage_V,current_nA" ] || fail "logger: header $(head -n 1 "$dir/out")"
grep -q '^voltage: column 1 (Analógico 1 U1/V), times 1$' "$dir/err" || fail "logger: $(head -n 1 "$dir/err")"
grep '^ΔU = ' "$dir/err" | awk '{ if ($3 < 4.86 || $3 > 4.95) exit 1 }' || fail "logger: $(grep ΔU "$dir/err")"
# The columns given: the current taken as the voltage makes no sweep of
# minima, but is what was asked for.
run --analyze "$dir/logger.txt" --voltage-column 2 --current-column 1
[ "$status" -eq 0 ] || fail "logger swapped: exit status $status"
grep -q '^voltage: column 2 (Analógico 2 IA/nA), times 1$' "$dir/err" || fail "logger swapped: $(head -n 1 "$dir/err")"

# A straight line: read, but no minimum, and it says so.
awk 'BEGIN { print "U;I"; for (k = 0; k <= 30; k++) print k ";" 2 * k }' >"$dir/line.csv"
run --analyze "$dir/line.csv"
[ "$status" -eq 0 ] || fail "line: exit status $status"
grep -q '^ΔU: no minimum' "$dir/err" || fail "line: $(tail -n 1 "$dir/err")"

# Files that cannot be read: exit 1, the line named, nothing on standard output.
printf 'U;I\n1;2\n2;3\n3;x\n' >"$dir/text.csv"
run --analyze "$dir/text.csv"
[ "$status" -eq 1 ] || fail "text in the data: exit status $status"
[ ! -s "$dir/out" ] || fail "text in the data: something on standard output"
grep -qF "text.csv: line 4: 'x' in column 2 is not a number" "$dir/err" || fail "text in the data: $(cat "$dir/err")"
run --analyze "$dir/no such file"
[ "$status" -eq 1 ] || fail "missing file: exit status $status"
grep -q 'could not be read' "$dir/err" || fail "missing file: $(cat "$dir/err")"

# 200 MB of random bytes through a pipe: refused after the first piece. What
# the program reads is what dd could write into the pipe, so a reader that
# takes the whole file in before it looks would let all of it through.
status=0
(
  trap '' PIPE
  dd if=/dev/urandom bs=64K count=3200 iflag=fullblock 2>"$dir/sent" |
    timeout 60 "$kolvane" --analyze /dev/stdin >"$dir/out" 2>"$dir/err"
) || status=$?
[ "$status" -eq 1 ] || fail "random bytes: exit status $status, $(cat "$dir/err")"
grep -q 'not a text file' "$dir/err" || fail "random bytes: $(cat "$dir/err")"
sent=$(sed -n 's/^\([0-9]*\) bytes.*/\1/p' "$dir/sent")
[ -n "$sent" ] && [ "$sent" -le 8000000 ] || fail "random bytes: the program took in $sent bytes: $(cat "$dir/sent")"

# Options that do not fit the file: exit 2.
run --analyze "$dir/logger.txt" --sweep 2
[ "$status" -eq 2 ] || fail "--sweep 2: exit status $status"
grep -q '^kolvane: --sweep 2: the file has 1 sweep$' "$dir/err" || fail "--sweep 2: $(cat "$dir/err")"
run --analyze "$dir/logger.txt" --voltage-column 7
[ "$status" -eq 2 ] || fail "--voltage-column 7: exit status $status"
grep -q 'the file has 2 columns' "$dir/err" || fail "--voltage-column 7: $(cat "$dir/err")"
run --analyze "$dir/logger.txt" --voltage-factor x
[ "$status" -eq 2 ] || fail "--voltage-factor x: exit status $status"
grep -q '^Usage: kolvane' "$dir/err" || fail "--voltage-factor x: no usage"

run --help
grep -q -- '--analyze FILE' "$dir/out" || fail "--help: no --analyze"
echo "analyze command: OK"
