import type { ColumnChoice, Curves, Offer, ReadTable } from '../curve/curvesCore';

export type Tr = (context: string, source: string) => string;

// A desktop text without its mnemonic mark, "Spannung &mal" as "Spannung mal".
export function plain(text: string): string {
  return text.replace(/&(?!&)/g, '');
}

// A catalogue template with %1 … %9 put in.
export function fill(template: string, ...values: (string | number)[]): string {
  return template.replace(/%(\d)/g, (all, n: string) => String(values[Number(n) - 1] ?? all));
}

// The factor box's item for a factor typed.
const Other = 'other';

function labelled(text: string, control: HTMLElement): HTMLLabelElement {
  const label = document.createElement('label');
  label.append(document.createTextNode(text), control);
  return label;
}

function select(options: [string, string][]): HTMLSelectElement {
  const element = document.createElement('select');
  for (const [text, value] of options) element.add(new Option(text, value));
  return element;
}

const offered = (offers: Offer[] | undefined): [string, string][] =>
  (offers ?? []).map((offer) => [offer.text, String(offer.value)]);

// The import dialog over a file the core has read, as the desktop's: the
// delimiter and decimal mark (the file read again by the core; a reading
// that gives no table is refused and the table stays), the table as read
// with the guessed columns marked, the voltage and current columns, the
// voltage's factor offered or typed, the current's unit and sign, the sweep;
// "Laden" adds the chosen curves, "Abbrechen" nothing.
export function openImportDialog(
  curves: Curves,
  fileName: string,
  read: ReadTable,
  tr: Tr,
): HTMLDialogElement {
  const t = (source: string) => plain(tr('ImportDialog', source));
  let table = read;
  const dialog = document.createElement('dialog');
  dialog.className = 'import';
  const heading = document.createElement('h2');
  heading.textContent = fill(t('Messkurve importieren: %1'), fileName);
  dialog.setAttribute('aria-label', heading.textContent);

  const delimiter = select(offered(read.delimiters));
  const decimal = select(offered(read.marks));
  const layout = document.createElement('div');
  layout.className = 'layout';
  layout.append(labelled(t('T&rennzeichen'), delimiter), labelled(t('De&zimalzeichen'), decimal));

  const caption = document.createElement('p');
  caption.textContent = t('Die T&abelle, wie sie gelesen wurde:');
  const preview = document.createElement('table');
  preview.setAttribute('aria-label', t('Tabelle, wie gelesen'));
  const columnName = (c: number) =>
    table.columns[c].label ? fill(t('Spalte %1: %2'), c + 1, table.columns[c].label) : fill(t('Spalte %1'), c + 1);

  const voltage = document.createElement('select');
  const current = document.createElement('select');
  const factor = select([...offered(read.factors), [t('anderer Faktor'), Other]]);
  const otherFactor = document.createElement('input');
  otherFactor.type = 'text';
  otherFactor.inputMode = 'decimal';
  otherFactor.setAttribute('aria-label', t('anderer Faktor der Spannung'));
  const factorSaid = document.createElement('p');
  factorSaid.className = 'factor-said';
  factorSaid.setAttribute('role', 'alert');
  const unit = select(offered(read.units));
  const flip = document.createElement('input');
  flip.type = 'checkbox';
  const sweep = document.createElement('select');
  const said = document.createElement('p');
  said.className = 'said';
  said.setAttribute('role', 'status');
  const gas = document.createElement('p');
  gas.className = 'gas';
  const load = document.createElement('button');
  load.textContent = t('&Laden');
  const cancel = document.createElement('button');
  cancel.textContent = t('Abbrechen');

  // The numeric columns of the table shown, for either choice.
  const fillColumns = () => {
    const numeric = table.columns.flatMap((column, c) => (column.numeric ? [[columnName(c), String(c)]] : []));
    for (const box of [voltage, current]) {
      box.replaceChildren();
      for (const [text, value] of numeric) box.add(new Option(text, value));
    }
  };
  const showPreview = (choice: ColumnChoice) => {
    const role = (c: number) =>
      choice.voltages?.includes(c) ? 'voltage' : choice.currents?.includes(c) ? 'current' : '';
    preview.replaceChildren();
    const head = preview.createTHead().insertRow();
    table.columns.forEach((_, c) => {
      const cell = document.createElement('th');
      cell.textContent = columnName(c);
      cell.className = role(c);
      head.append(cell);
    });
    const body = preview.createTBody();
    for (const row of table.rows) {
      const line = body.insertRow();
      row.forEach((text, c) => {
        const cell = line.insertCell();
        cell.textContent = text;
        cell.className = role(c);
      });
    }
  };

  // The factor in force: one offered, or the one typed; null while what is
  // typed is refused, and the core's words say why.
  let typedRefused = false;
  const factorValue = (): number | null => {
    otherFactor.disabled = factor.value !== Other;
    factorSaid.textContent = '';
    typedRefused = false;
    if (factor.value !== Other) return Number(factor.value);
    const typed = curves.typedFactor(otherFactor.value);
    if (typed.value !== undefined) return typed.value;
    factorSaid.textContent = typed.error ?? '';
    typedRefused = true;
    return null;
  };
  let sweepsFound = 0;
  const enableLoad = () => (load.disabled = sweepsFound === 0 || typedRefused);
  const showGas = () => {
    const value = factorValue();
    enableLoad();
    if (value === null) return;
    gas.textContent = curves.choice(Number(voltage.value), Number(current.value), value, Number(sweep.value))?.gas ?? '';
  };

  const showSweeps = (choice: ColumnChoice) => {
    showPreview(choice);
    const sweeps = choice.sweeps ?? [];
    sweep.replaceChildren();
    if (choice.overlay) sweep.add(new Option(fill(t('alle %1 überlagert'), sweeps.length), '-1'));
    sweeps.forEach((text, k) => sweep.add(new Option(text, String(k))));
    sweep.value = String(choice.chosen ?? 0);
    sweep.disabled = sweeps.length <= 1;
    said.textContent = choice.said ?? '';
    sweepsFound = sweeps.length;
    gas.textContent = '';
    if (sweepsFound > 0) showGas();
    else enableLoad();
  };
  let shown: ColumnChoice = {};
  // The guess for the columns chosen (the table's guess for none): its
  // factor, unit and sign shown.
  const showGuess = (voltageColumn: number, currentColumn: number) => {
    shown = curves.choice(voltageColumn, currentColumn, 0, -1) ?? {};
    if (shown.voltage !== undefined) voltage.value = String(shown.voltage);
    if (shown.current !== undefined) current.value = String(shown.current);
    const guessed = shown.factor ?? 1;
    const known = [...factor.options].some((option) => option.value === String(guessed));
    factor.value = known ? String(guessed) : Other;
    otherFactor.value = shown.factorText ?? '1';
    if (shown.unit !== undefined) unit.value = String(shown.unit);
    flip.checked = shown.flip ?? false;
    showSweeps(shown);
  };

  const reread = () => {
    said.textContent = t('Die Datei wird neu gelesen …');
    gas.textContent = '';
    load.disabled = true;
    // What it says is shown before a large file holds the page.
    requestAnimationFrame(() =>
      setTimeout(() => {
        const again = curves.reread(Number(delimiter.value), Number(decimal.value));
        if (!again) return;
        if (again.error) {
          delimiter.value = String(again.delimiter);
          decimal.value = String(again.decimal);
          showSweeps(shown);
          said.textContent = again.error;
          return;
        }
        table = again;
        fillColumns();
        showGuess(-1, -1);
      }),
    );
  };

  delimiter.addEventListener('change', reread);
  decimal.addEventListener('change', reread);
  for (const control of [voltage, current])
    control.addEventListener('change', () => showGuess(Number(voltage.value), Number(current.value)));
  factor.addEventListener('change', showGas);
  otherFactor.addEventListener('input', showGas);
  sweep.addEventListener('change', showGas);

  load.addEventListener('click', () => {
    const value = factorValue();
    if (value === null) return;
    if (curves.import(Number(voltage.value), Number(current.value), value, Number(unit.value), flip.checked, Number(sweep.value)))
      dialog.close();
  });
  cancel.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => dialog.remove());

  const factorRow = document.createElement('span');
  factorRow.append(factor, otherFactor);
  const form = document.createElement('div');
  form.className = 'choices';
  form.append(
    labelled(t('&Spannung aus'), voltage),
    labelled(t('S&trom aus'), current),
    labelled(t('Spannung &mal'), factorRow),
    factorSaid,
    labelled(t('Strom in &Einheit'), unit),
    labelled(t('&Vorzeichen des Stroms umkehren'), flip),
    labelled(t('D&urchlauf'), sweep),
  );
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  buttons.append(load, cancel);
  dialog.append(heading, layout, caption, preview, form, said, gas, buttons);
  document.body.append(dialog);
  fillColumns();
  showGuess(-1, -1);
  dialog.showModal();
  return dialog;
}
