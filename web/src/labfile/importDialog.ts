import type { ColumnChoice, Curves, ReadTable } from '../curve/curvesCore';

export type Tr = (context: string, source: string) => string;

// A desktop text without its mnemonic mark, "Spannung &mal" as "Spannung mal".
export function plain(text: string): string {
  return text.replace(/&(?!&)/g, '');
}

// A catalogue template with %1 … %9 put in.
export function fill(template: string, ...values: (string | number)[]): string {
  return template.replace(/%(\d)/g, (all, n: string) => String(values[Number(n) - 1] ?? all));
}

// The voltage column's factors the desktop's dialog offers.
const Factors = [1, 2, 10];

function labelled(text: string, control: HTMLElement): HTMLLabelElement {
  const label = document.createElement('label');
  label.append(document.createTextNode(text), control);
  return label;
}

function select(options: [string, number][], chosen: number): HTMLSelectElement {
  const element = document.createElement('select');
  for (const [text, value] of options) element.add(new Option(text, String(value), false, value === chosen));
  return element;
}

// The import dialog over a file the core has read: the table as read with
// the guessed columns marked, the voltage and current columns, the voltage's
// factor, the sweep; "Laden" shows the chosen curves, "Abbrechen" nothing.
export function openImportDialog(
  curves: Curves,
  fileName: string,
  table: ReadTable,
  tr: Tr,
  number: (value: number) => string,
): HTMLDialogElement {
  const t = (source: string) => plain(tr('ImportDialog', source));
  const dialog = document.createElement('dialog');
  dialog.className = 'import';
  const heading = document.createElement('h2');
  heading.textContent = fill(t('Messkurve importieren: %1'), fileName);
  dialog.setAttribute('aria-label', heading.textContent);

  const caption = document.createElement('p');
  caption.textContent = t('Die T&abelle, wie sie gelesen wurde:');
  const preview = document.createElement('table');
  preview.setAttribute('aria-label', t('Tabelle, wie gelesen'));
  const columnName = (c: number) =>
    table.columns[c].label ? fill(t('Spalte %1: %2'), c + 1, table.columns[c].label) : fill(t('Spalte %1'), c + 1);

  const numeric = table.columns.flatMap((column, c) => (column.numeric ? [[columnName(c), c] as [string, number]] : []));
  const first = curves.choice(-1, -1, 0, -1) ?? {};
  const voltage = select(numeric, first.voltage ?? -1);
  const current = select(numeric, first.current ?? -1);
  const factor = select(
    Factors.map((f) => [fill(t('× %1'), number(f)), f]),
    first.factor ?? 1,
  );
  const sweep = document.createElement('select');
  const gas = document.createElement('p');
  gas.className = 'gas';
  const said = document.createElement('p');
  said.className = 'said';
  said.setAttribute('role', 'status');
  const load = document.createElement('button');
  load.textContent = t('&Laden');
  const cancel = document.createElement('button');
  cancel.textContent = t('Abbrechen');

  const showPreview = (choice: ColumnChoice) => {
    preview.replaceChildren();
    const head = preview.createTHead().insertRow();
    table.columns.forEach((_, c) => {
      const cell = document.createElement('th');
      cell.textContent = columnName(c);
      if (c === choice.voltage) cell.className = 'voltage';
      if (c === choice.current) cell.className = 'current';
      head.append(cell);
    });
    const body = preview.createTBody();
    for (const row of table.rows) {
      const line = body.insertRow();
      row.forEach((text, c) => {
        const cell = line.insertCell();
        cell.textContent = text;
        if (c === choice.voltage) cell.className = 'voltage';
        if (c === choice.current) cell.className = 'current';
      });
    }
  };

  const choose = (chosen: number) =>
    curves.choice(Number(voltage.value), Number(current.value), Number(factor.value), chosen) ?? {};
  const update = () => {
    let choice = choose(-1);
    showPreview(choice);
    const sweeps = choice.sweeps ?? [];
    sweep.replaceChildren();
    if (choice.overlay) sweep.add(new Option(fill(t('alle %1 überlagert'), sweeps.length), '-1'));
    sweeps.forEach((text, k) => sweep.add(new Option(text, String(k))));
    sweep.value = String(choice.chosen ?? 0);
    sweep.disabled = sweeps.length <= 1;
    if (Number(sweep.value) > 0) choice = choose(Number(sweep.value));
    gas.textContent = choice.gas ?? '';
    said.textContent = choice.said ?? '';
    load.disabled = sweeps.length === 0;
  };
  for (const control of [voltage, current, factor]) control.addEventListener('change', update);
  sweep.addEventListener('change', () => (gas.textContent = choose(Number(sweep.value)).gas ?? ''));

  load.addEventListener('click', () => {
    if (curves.import(Number(voltage.value), Number(current.value), Number(factor.value), Number(sweep.value)))
      dialog.close();
  });
  cancel.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => dialog.remove());

  const form = document.createElement('div');
  form.className = 'choices';
  form.append(
    labelled(t('&Spannung aus'), voltage),
    labelled(t('S&trom aus'), current),
    labelled(t('Spannung &mal'), factor),
    labelled(t('D&urchlauf'), sweep),
  );
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  buttons.append(load, cancel);
  dialog.append(heading, caption, preview, form, gas, said, buttons);
  document.body.append(dialog);
  update();
  dialog.showModal();
  return dialog;
}
