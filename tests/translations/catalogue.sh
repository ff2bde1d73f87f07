#!/bin/sh
# Every text of the window, and every template of words/ (declared with
# Template(...)), is in the English catalogue and translated. lupdate takes
# those sources into a copy of the catalogue; the copy
# must then hold no new entry (unfinished), none whose text has gone from
# the sources (vanished), and lupdate must have understood every tr(). An
# English text that is the German one copied counts as not translated,
# except for the few that are the same in both languages (below).
# usage: catalogue.sh LUPDATE SOURCE-DIR CATALOGUE
set -eu
lupdate=$1
source=$2
catalogue=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$catalogue" "$work/catalogue.ts"
"$lupdate" -silent -locations none -tr-function-alias QT_TRANSLATE_NOOP+=Template \
  "$source/window" "$source/ui" "$source/words" -ts "$work/catalogue.ts" 2>"$work/said"
cat "$work/said" >&2

status=0
if [ -s "$work/said" ]; then
  echo "FAIL: lupdate did not understand every text (above)" >&2
  status=1
fi
if grep -B3 -E 'type="(unfinished|vanished|obsolete)"' "$work/catalogue.ts" >&2; then
  echo "FAIL: the catalogue is not up to date with the texts of the window and words/ (above)." >&2
  echo "Run: cmake --build --preset release --target update_translations" >&2
  echo "and translate every new entry in $catalogue." >&2
  status=1
fi
# Texts written alike in German and English: names, symbols and numbers.
cat >"$work/alike" <<'EOF'
Start
INFO
Information
U_G = %1 V
, U_G = %1 V
%1, U_G = %2 V
× %1
%1 %
%1 pA ± %2 pA
%1 cm
ΔU
ΔU = %1
Gas
&amp;Gas
Neon
Argon
%1 %2 °C
%1 °C
%1, U_K = %2 V
U_K = %1 V
λ/L
Gas: %1
EOF
# The index a of E (U+2090) holds a byte that dash keeps for itself inside a
# here-document: written as octal escapes instead.
ea='E\342\202\220'
printf "$ea = %%1 eV, \316\273/L = %%2\n$ea = %%1, \316\273/L = %%2\n$ea/eV\n" >>"$work/alike"
awk -v RS='</message>' '{
  source = $0; if (!sub(/.*<source>/, "", source)) next; sub(/<\/source>.*/, "", source)
  english = $0; if (!sub(/.*<translation[^>]*>/, "", english)) next; sub(/<\/translation>.*/, "", english)
  if (source == english) print source
}' "$work/catalogue.ts" | grep -vxF -f "$work/alike" >"$work/copied" || true
if [ -s "$work/copied" ]; then
  cat "$work/copied" >&2
  echo "FAIL: the English of these texts is the German copied (above); translate them," >&2
  echo "or add them to the texts written alike in $0." >&2
  status=1
fi
exit $status
