// Lab files in the page: picked and dropped, read and analysed as
// `kolvane --analyze` reads and analyses them; a file the reader refuses.
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, test } from 'node:test';
import { analyze, openCurvePage, panelRows, sweeping, until } from './curvePage.mjs';

const folder = mkdtempSync(join(tmpdir(), 'kolvane-labfile-'));
after(() => rmSync(folder, { recursive: true, force: true }));

// A curve with minima `spacing` apart, a little noise of a fixed sequence.
function curve(spacing, highest, step) {
  const rows = [];
  let noise = 12345;
  for (let k = 0; k * step <= highest + 1e-9; ++k) {
    const volts = k * step;
    noise = (noise * 1103515245 + 12345) % 2147483648;
    const wiggle = (noise / 2147483648 - 0.5) * 0.02;
    rows.push([volts, volts * (1.2 + Math.cos((2 * Math.PI * (volts - 2.1)) / spacing)) * (1 + wiggle)]);
  }
  return rows;
}

// As a German spreadsheet writes it, and as a lab program's tab-separated
// export with a voltage column in tenths of the volts.
const files = {
  'quecksilber.csv': ['U/V;I/nA', ...curve(4.9, 30, 0.1).map(([u, i]) => `${u.toFixed(1)};${i.toFixed(4)}`.replace(/\./g, ','))],
  'neon.txt': ['U_B/V\tI_A/pA', ...curve(18.7, 80, 0.5).map(([u, i]) => `${u.toFixed(1)}\t${(i * 10).toFixed(3)}`)],
};
for (const [name, lines] of Object.entries(files)) writeFileSync(join(folder, name), lines.join('\n') + '\n');

const GasWord = { mercury: 'Quecksilber', neon: 'Neon', argon: 'Argon' };

// What the desktop's analysis says of the file, in the panel's words.
function expected(name) {
  const { minima, gas } = analyze(join(folder, name));
  assert.ok(minima.length >= 3, `${name}: the CLI finds minima`);
  return {
    gas: GasWord[gas] ? `Gas: ${GasWord[gas]}` : 'kein Gas passt',
    minima: minima.map(([order, place]) => `${order}. Minimum bei ${place.replace(/\./g, ',')}`),
  };
}

async function loadDialog(page, name) {
  const dialog = page.getByRole('dialog', { name: `Messkurve importieren: ${name}` });
  await dialog.waitFor();
  await dialog.getByRole('button', { name: 'Laden' }).click();
  await dialog.waitFor({ state: 'detached' });
}

// The panel's row of the measured curve named by its file.
async function measuredRow(page, name) {
  const rows = await until(
    () => panelRows(page),
    (found) => found.some((row) => row.name === name),
    { what: `the curve of ${name}`, timeoutMs: 10000 },
  );
  return rows.find((row) => row.name === name);
}

function assertAsAnalyzed(row, name) {
  const { gas, minima } = expected(name);
  const below = row.below.split(' · ');
  assert.equal(below.find((line) => line.startsWith('Gas:') || line.startsWith('kein Gas')).split(' (')[0], gas);
  assert.deepEqual(
    below.filter((line) => /Minimum bei/.test(line)),
    minima,
  );
}

test('a file from the picker shows its gas and minima as kolvane --analyze finds them', async () => {
  const { browser, page, errors } = await openCurvePage();
  try {
    const name = 'quecksilber.csv';
    await page.locator('#curve-area input[type=file]').setInputFiles(join(folder, name));
    const dialog = page.getByRole('dialog', { name: `Messkurve importieren: ${name}` });
    await dialog.waitFor();
    // The guessed columns are marked in the table as read.
    assert.equal(await dialog.locator('th.voltage').innerText(), 'Spalte 1: U/V');
    assert.equal(await dialog.locator('th.current').innerText(), 'Spalte 2: I/nA');
    assert.equal(await dialog.locator('tbody tr').first().locator('td').first().innerText(), '0');
    // The gas line, as the panel will name it once loaded.
    const [gasLine] = (await dialog.locator('p.gas').innerText()).split('\n');
    await loadDialog(page, name);
    const row = await measuredRow(page, name);
    assertAsAnalyzed(row, name);
    assert.equal(gasLine, expected(name).gas);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

async function drop(page, name, text) {
  const transfer = await page.evaluateHandle(
    ({ name, text }) => {
      const data = new DataTransfer();
      data.items.add(new File([text], name, { type: 'text/plain' }));
      return data;
    },
    { name, text },
  );
  await page.dispatchEvent('#curve-area', 'drop', { dataTransfer: transfer });
}

test('a dropped file shows its gas and minima as kolvane --analyze finds them', async () => {
  const { browser, page, errors } = await openCurvePage();
  try {
    const name = 'neon.txt';
    await drop(page, name, files[name].join('\n') + '\n');
    await loadDialog(page, name);
    assertAsAnalyzed(await measuredRow(page, name), name);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('a file the reader refuses is refused with its reason, and the curve stays', async () => {
  const { browser, page } = await openCurvePage();
  try {
    await drop(page, 'neon.txt', files['neon.txt'].join('\n') + '\n');
    await loadDialog(page, 'neon.txt');
    await measuredRow(page, 'neon.txt');
    const alert = page.locator('#curve-area [role=alert]');
    for (const [name, text, said] of [
      ['leer.csv', '', /^Die Datei ist leer\.$/],
      ['kaputt.csv', 'U;I\n1;2\n2;x\n', /^Zeile 3: „x“ in Spalte 2/],
    ]) {
      await drop(page, name, text);
      await until(() => alert.innerText(), (shown) => said.test(shown), { what: `${name} refused`, timeoutMs: 5000 });
      assert.equal(await page.getByRole('dialog').count(), 0, 'no import dialog');
    }
    assert.equal((await measuredRow(page, 'neon.txt')).name, 'neon.txt', 'the measured curve stays');
  } finally {
    await browser.close();
  }
});

test('the exported data CSV reads back through kolvane --analyze; the figure downloads as SVG and PNG', async () => {
  const { browser, page, errors } = await openCurvePage({ hash: '#coarse&step=1' });
  try {
    await page.getByRole('button', { name: 'Kennlinie aufnehmen', exact: true }).click();
    await until(() => sweeping(page), (running) => !running, { what: 'the end of the sweep' });
    const saved = async (label) => {
      const [file] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: label }).click()]);
      const path = join(folder, file.suggestedFilename());
      await file.saveAs(path);
      return path;
    };
    const csv = await saved('Daten als CSV exportieren …');
    assert.match(readFileSync(csv, 'utf8'), /^voltage_V,current_pA,/);
    const read = analyze(csv);
    // 0 to 30 V at 1 V: the CLI reads every point back.
    assert.equal(read.csv.trim().split('\n').length, 1 + 31);
    const svg = readFileSync(await saved('Bild als SVG exportieren …'), 'utf8');
    assert.match(svg, /<svg[^>]* width="1600" height="1000"/);
    assert.match(svg, /Kennlinie/);
    assert.match(svg, /U_G = 1,5 V/);
    const png = readFileSync(await saved('Bild als PNG exportieren …'));
    assert.deepEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
    // The PNG's size in its header: the figure's, landscape.
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1600, 1000]);
    // Without a measured curve there are no results, and the page says so.
    await page.getByRole('button', { name: 'Ergebnisse als CSV exportieren …' }).click();
    await until(() => page.locator('#curve-area [role=alert]').innerText(), (said) => /keine Messkurve/.test(said), {
      what: 'no results',
      timeoutMs: 5000,
    });
    await drop(page, 'quecksilber.csv', files['quecksilber.csv'].join('\n') + '\n');
    await loadDialog(page, 'quecksilber.csv');
    await measuredRow(page, 'quecksilber.csv');
    const results = readFileSync(await saved('Ergebnisse als CSV exportieren …'), 'utf8');
    assert.match(results, /^quantity,order,value,uncertainty,unit\n/);
    assert.match(results, /\nfile,,quecksilber\.csv,,\n/);
    assert.match(results, /\ngas,,mercury,,\n/);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('a curve hidden from the plot stays hidden after a reload', async () => {
  const { browser, page, errors } = await openCurvePage();
  try {
    const shows = () => page.getByRole('checkbox', { name: 'Einblenden: neon.txt' });
    const load = async () => {
      await drop(page, 'neon.txt', files['neon.txt'].join('\n') + '\n');
      await loadDialog(page, 'neon.txt');
      await measuredRow(page, 'neon.txt');
    };
    await load();
    assert.equal(await shows().isChecked(), true);
    await shows().uncheck();
    await page.reload();
    await page.getByRole('button', { name: 'Kennlinie aufnehmen', exact: true }).waitFor();
    await load();
    assert.equal(await shows().isChecked(), false);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
