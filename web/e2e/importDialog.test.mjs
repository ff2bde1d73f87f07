// The import dialog's choices as the desktop's: a file read again with the
// delimiter and decimal mark told, a reading that gives no table refused, a
// factor typed; and "Simulation dazu" beside the curve loaded.
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { analyze, openCurvePage, panelRows, sweeping, until } from './curvePage.mjs';

const folder = mkdtempSync(join(tmpdir(), 'kolvane-import-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// Minima `spacing` apart from `first` on, a little noise of a fixed sequence;
// each row as [volts, current] written with a decimal comma.
function curve(spacing, first, highest, step) {
  const rows = [];
  let noise = 12345;
  for (let k = 0; k * step <= highest + 1e-9; ++k) {
    const volts = k * step;
    noise = (noise * 1103515245 + 12345) % 2147483648;
    const wiggle = (noise / 2147483648 - 0.5) * 0.02;
    const current = volts * (1.2 + Math.cos((2 * Math.PI * (volts - first + spacing / 2)) / spacing)) * (1 + wiggle);
    rows.push([volts.toFixed(1).replace('.', ','), current.toFixed(4).replace('.', ',')]);
  }
  return rows;
}

const mercury = curve(4.9, 4.55, 30, 0.1);
const text = (delimiter, rows) => ['U/V' + delimiter + 'I/nA', ...rows.map((row) => row.join(delimiter))].join('\n') + '\n';

async function drop(page, name, content) {
  const transfer = await page.evaluateHandle(
    ({ name, content }) => {
      const data = new DataTransfer();
      data.items.add(new File([content], name, { type: 'text/plain' }));
      return data;
    },
    { name, content },
  );
  await page.dispatchEvent('#curve-area', 'drop', { dataTransfer: transfer });
  const dialog = page.getByRole('dialog', { name: `Messkurve importieren: ${name}` });
  await dialog.waitFor();
  return dialog;
}

const headers = (dialog) => dialog.locator('thead th').allInnerTexts();
const marked = async (dialog) => [await dialog.locator('th.voltage').allInnerTexts(), await dialog.locator('th.current').allInnerTexts()];

async function measuredRow(page, name) {
  const rows = await until(
    () => panelRows(page),
    (found) => found.some((row) => row.kind === 'measured' && row.name === name),
    { what: `the curve of ${name}`, timeoutMs: 10000 },
  );
  return rows.find((row) => row.kind === 'measured' && row.name === name);
}

const minimaOf = (row) => row.below.split(' · ').filter((line) => /Minimum bei/.test(line));

test('blanks between the columns told, the table is read again and gives the minima kolvane --analyze finds', async () => {
  const { browser, page, errors } = await openCurvePage();
  try {
    // Blanks and decimal commas: the guess takes the commas for delimiters.
    const dialog = await drop(page, 'quecksilber.txt', text(' ', mercury));
    assert.equal((await headers(dialog)).length, 3);
    const delimiter = dialog.getByRole('combobox', { name: 'Trennzeichen' });
    assert.equal(await delimiter.locator('option:checked').innerText(), 'erkannt: Komma');
    await delimiter.selectOption({ label: 'Leerzeichen' });
    await until(() => headers(dialog), (shown) => shown.length === 2, { what: 'the table read again', timeoutMs: 10000 });
    await dialog.getByRole('combobox', { name: 'Dezimalzeichen' }).selectOption({ label: 'Komma' });
    await until(() => dialog.locator('p.said').innerText(), (said) => said === 'Ein Durchlauf der Spannung.', {
      what: 'the sweep found',
      timeoutMs: 10000,
    });
    assert.deepEqual(await marked(dialog), [['Spalte 1: U/V'], ['Spalte 2: I/nA']]);
    assert.equal(await dialog.getByRole('combobox', { name: 'Strom in Einheit' }).locator('option:checked').innerText(), 'nA');
    // The gas, and below it E_a and λ/L or why they do not hold, as the desktop's dialog says them.
    const [gasLine, excitation] = (await dialog.locator('p.gas').innerText()).split('\n');
    assert.equal(gasLine, 'Gas: Quecksilber');
    assert.match(excitation, /^(E\u2090 = .* eV, \u03BB\/L = |nicht plausibel: )/);
    await dialog.getByRole('button', { name: 'Laden' }).click();
    const row = await measuredRow(page, 'quecksilber.txt');
    const semicolons = join(folder, 'quecksilber.csv');
    writeFileSync(semicolons, text(';', mercury));
    const { minima } = analyze(semicolons);
    assert.ok(minima.length >= 5);
    assert.deepEqual(
      minimaOf(row),
      minima.map(([order, place]) => `${order}. Minimum bei ${place.replace(/\./g, ',')}`),
    );
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('a delimiter or mark that makes no table is refused in the desktop\'s words, and the table stays', async () => {
  const { browser, page, errors } = await openCurvePage();
  try {
    const dialog = await drop(page, 'quecksilber.csv', text(';', mercury));
    const before = await headers(dialog);
    const said = dialog.locator('p.said');
    const delimiter = dialog.getByRole('combobox', { name: 'Trennzeichen' });
    const decimal = dialog.getByRole('combobox', { name: 'Dezimalzeichen' });
    const load = dialog.getByRole('button', { name: 'Laden' });
    const refused = async (box, label) => {
      await box.selectOption({ label });
      await until(() => said.innerText(), (shown) => shown.startsWith('So gelesen'), { what: `${label} refused`, timeoutMs: 10000 });
      assert.equal(
        await said.innerText(),
        'So gelesen, ergibt die Datei keine Tabelle: Die Datei enthält keine Zeile mit zwei Zahlen, also keine Tabelle.. Die Tabelle bleibt, wie sie war.',
      );
      assert.deepEqual(await headers(dialog), before);
      assert.deepEqual(await marked(dialog), [['Spalte 1: U/V'], ['Spalte 2: I/nA']]);
      assert.equal(await load.isEnabled(), true);
    };
    const checked = async () => [await delimiter.locator('option:checked').innerText(), await decimal.locator('option:checked').innerText()];
    await refused(delimiter, 'Tabulator');
    assert.deepEqual(await checked(), ['erkannt: Semikolon', 'Punkt oder Komma'], 'the choices it was read with');
    await delimiter.selectOption({ label: 'Semikolon' });
    await until(() => said.innerText(), (shown) => shown === 'Ein Durchlauf der Spannung.', { what: 'read again', timeoutMs: 10000 });
    await refused(decimal, 'Punkt');
    assert.deepEqual(await checked(), ['Semikolon', 'Punkt oder Komma']);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('a factor typed wrong is refused in words and changes nothing; one typed right reads the gas at it', async () => {
  const { browser, page, errors } = await openCurvePage();
  try {
    // A factor the header gives, none of those offered, stands in the box for one typed.
    const thousands = await drop(page, 'tausendstel.csv', text(';', mercury).replace('U/V', 'U/2000'));
    assert.equal(await thousands.getByRole('combobox', { name: 'Spannung mal' }).locator('option:checked').innerText(), 'anderer Faktor');
    assert.equal(await thousands.getByRole('textbox', { name: 'anderer Faktor der Spannung' }).inputValue(), '2000');
    assert.equal(await thousands.getByRole('button', { name: 'Laden' }).isEnabled(), true);
    await thousands.getByRole('button', { name: 'Abbrechen' }).click();
    await thousands.waitFor({ state: 'detached' });
    // The voltage as a divider gives it, at a tenth.
    const tenth = mercury.map(([u, i]) => [(Number(u.replace(',', '.')) / 10).toFixed(2).replace('.', ','), i]);
    const dialog = await drop(page, 'geteilt.csv', text(';', tenth));
    const gas = dialog.locator('p.gas');
    const load = dialog.getByRole('button', { name: 'Laden' });
    const gasBefore = await gas.innerText();
    assert.match(gasBefore, /^kein Gas passt/);
    await dialog.getByRole('combobox', { name: 'Spannung mal' }).selectOption({ label: 'anderer Faktor' });
    const typed = dialog.getByRole('textbox', { name: 'anderer Faktor der Spannung' });
    for (const wrong of ['zehn', '10.5', '0', '20000', '0,00001']) {
      await typed.fill(wrong);
      assert.equal(
        await dialog.getByRole('alert').innerText(),
        `„${wrong}“ ist kein Faktor: erlaubt sind 0,0001 bis 10000 mit höchstens 4 Nachkommastellen.`,
      );
      assert.equal(await gas.innerText(), gasBefore);
      assert.equal(await load.isEnabled(), false);
    }
    await typed.fill('10');
    assert.equal(await dialog.getByRole('alert').innerText(), '');
    assert.equal((await gas.innerText()).split('\n')[0], 'Gas: Quecksilber');
    await load.click();
    const row = await measuredRow(page, 'geteilt.csv');
    assert.match(row.below, /Gas: Quecksilber/);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

// "Simulation dazu" beside each file loaded: the simulation named by the
// file, at the oven its name says or, where it says none, the oven the
// desktop's question is answered with; with the desktop's notes where the
// model cannot follow: beyond its highest voltage, and with the contact
// potential at its limit where the measured minima lie far above the model's.
test('"Simulation dazu" simulates beside the file at its oven, with the desktop\'s notes', async () => {
  const { browser, page, errors } = await openCurvePage();
  try {
    const cases = [
      { file: 'hg_150C.csv', rows: mercury, name: /^Simulation zu hg_150C\.csv: Quecksilber 150 °C, U_K = \d,\d V$/, notes: '' },
      { file: 'hg.csv', rows: mercury, oven: '160', name: /^Simulation zu hg\.csv: Quecksilber 160 °C, U_K = \d,\d V$/, notes: '' },
      {
        file: 'neon.csv',
        rows: curve(18.7, 25, 84, 0.1),
        name: /^Simulation zu neon\.csv: Neon, U_K = 5,0 V$/,
        notes:
          'Die Simulation endet bei 80 V, wo das Modell endet; die Messung reicht bis 84,0 V.\n' +
          'Das Kontaktpotential steht an seiner Grenze von 5,0 V: die Minima des Modells liegen womöglich tiefer als die gemessenen.',
      },
    ];
    const alert = page.locator('#curve-area > [role=alert]');
    for (const { file, rows, oven, name, notes } of cases) {
      await page.getByRole('button', { name: 'Kurve leeren' }).click();
      const dialog = await drop(page, file, text(';', rows));
      await dialog.getByRole('button', { name: 'Laden' }).click();
      await measuredRow(page, file);
      await page.getByRole('button', { name: 'Simulation dazu' }).click();
      const question = page.getByRole('dialog', { name: 'Simulation zur Messung' });
      if (oven) {
        await question.waitFor();
        assert.equal(await question.locator('p').innerText(), `${file} sagt nicht, bei welcher Ofentemperatur gemessen wurde.`);
        const box = question.getByRole('combobox', { name: 'Die Simulation läuft bei Ofentemperatur:' });
        assert.equal(await box.inputValue(), '180', 'the usual oven proposed');
        await box.selectOption(oven);
        await question.getByRole('button', { name: 'Simulieren' }).click();
      }
      await until(() => sweeping(page), (running) => running, { what: `the simulation beside ${file}`, timeoutMs: 10000 });
      await until(() => sweeping(page), (running) => !running, { what: `the end of the simulation beside ${file}` });
      const swept = (await panelRows(page)).filter((row) => row.kind === 'swept');
      assert.equal(swept.length, 1, file);
      assert.match(swept[0].name, name);
      assert.equal(await alert.innerText(), notes, file);
      assert.equal(await question.count(), 0, 'no question left open');
    }
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
