// The curve beside the tube in headless Chromium, from file://, no network:
// sweeps on the page's workers, the panel, "Kurve leeren", the plot's voltage.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { tubeChanges } from './browser.mjs';
import { germanNumber, openCurvePage, panelRows, sweeping, until } from './curvePage.mjs';

// The tube's pixels in one number, to tell whether it moved.
async function tubeSignature(page) {
  return page.evaluate(() => {
    const canvas = document.querySelector('canvas.tube');
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let hash = 0;
    for (let i = 0; i < data.length; i += 4) hash = (hash * 31 + data[i] + 7 * data[i + 1] + 13 * data[i + 2]) | 0;
    return hash;
  });
}

async function refreshesInASecond(page) {
  return page.evaluate(
    () =>
      new Promise((done) => {
        let count = 0;
        const end = performance.now() + 1000;
        const tick = (now) => (now < end ? (++count, requestAnimationFrame(tick)) : done(count));
        requestAnimationFrame(tick);
      }),
  );
}

test('a sweep gives falls 4.9 V apart in the panel while the tube keeps moving', async () => {
  const { browser, page, refused, errors } = await openCurvePage();
  try {
    const meter = page.getByRole('status', { name: 'Kollektorstrom' });
    await until(() => meter.textContent(), (text) => /\d pA/.test(text), { what: 'a reading of the meter' });
    await page.getByRole('button', { name: 'Kennlinie aufnehmen', exact: true }).click();
    assert.ok(await sweeping(page), 'the sweep runs');
    const before = await tubeSignature(page);
    assert.ok((await refreshesInASecond(page)) >= 20, 'the page keeps its refresh while the workers sweep');
    assert.notEqual(await tubeSignature(page), before, 'the tube moves on');
    assert.ok(await sweeping(page), 'still sweeping while the tube was watched');
    assert.match(await meter.textContent(), /\d pA/, 'the meter reads while the workers sweep');
    await until(() => sweeping(page), (running) => !running, { what: 'the end of the sweep' });
    const [row] = await panelRows(page);
    assert.equal(row.name, 'U_G = 1,5 V');
    const spacing = germanNumber(row.spacing.split(' ')[0]);
    assert.ok(Math.abs(spacing - 4.9) < 0.15, `ΔU ${row.spacing}`);
    assert.ok(Number(row.count) >= 5, `falls: ${row.count}`);
    assert.match(row.below, /1\. Abfall bei \d+,\d\d V/);
    const seen = await tubeChanges(page);
    assert.ok(seen.marks > 0, 'electron marks on the tube');
    assert.deepEqual(refused, []);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('"Kurve leeren" cancels a sweep at once, and no late answer shows', async () => {
  const { browser, page, errors } = await openCurvePage();
  try {
    await page.getByRole('button', { name: 'Kennlinie aufnehmen', exact: true }).click();
    const swept = async () => (await panelRows(page)).filter((row) => row.kind === 'swept');
    await until(swept, (rows) => rows.length === 1, { what: 'the first points' });
    await page.getByRole('button', { name: 'Kurve leeren', exact: true }).click();
    assert.equal(await sweeping(page), false, 'the sweep is over at once');
    assert.deepEqual(await swept(), []);
    // Until the tube's own run has counted its point anew, seconds later,
    // no answer of a pass handed out before shows.
    const rows = await until(
      () => panelRows(page),
      (found) => found.some((row) => row.kind === 'runs') || found.some((row) => row.kind === 'swept'),
      { what: "the run's own point", timeoutMs: 60000 },
    );
    assert.deepEqual(rows.filter((row) => row.kind === 'swept'), [], 'nothing came back afterwards');
    assert.equal(await page.getByRole('button', { name: 'Kennlinie aufnehmen', exact: true }).isEnabled(), true);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('a Kennlinienschar gives seven rows, a Temperaturschar four', async () => {
  const { browser, page, errors } = await openCurvePage({ hash: '#coarse&step=3' });
  try {
    await page.getByRole('button', { name: 'Kennlinienschar aufnehmen', exact: true }).click();
    await until(() => sweeping(page), (running) => !running, { what: 'the end of the family', timeoutMs: 300000 });
    const family = (await panelRows(page)).map((row) => row.name);
    assert.deepEqual(family, ['0,0', '0,5', '1,0', '1,5', '2,0', '2,5', '3,0'].map((u) => `U_G = ${u} V`));

    await page.getByRole('button', { name: 'Kurve leeren', exact: true }).click();
    await page.getByRole('button', { name: 'Temperaturschar aufnehmen', exact: true }).click();
    await until(() => sweeping(page), (running) => running, { what: 'the start of the Temperaturschar' });
    await until(() => sweeping(page), (running) => !running, { what: 'the end of the Temperaturschar', timeoutMs: 300000 });
    // Named by what tells them apart: the oven, the gas they share left out.
    const temperatures = (await panelRows(page)).map((row) => row.name);
    assert.deepEqual(
      temperatures,
      [140, 160, 180, 200].map((c) => `${c} °C`),
    );
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('a click on the plot sets the voltage, the arrow keys step it', async () => {
  const { browser, page, errors } = await openCurvePage();
  try {
    const plot = page.getByRole('img', { name: 'Kennlinie' });
    const box = await plot.boundingBox();
    const size = await plot.evaluate((canvas) => ({ width: canvas.width, height: canvas.height }));
    // The plot's axis runs from 0 to 30 V between its margins of 64 pixels.
    const x = ((64 + ((size.width - 128) * 20) / 30) * box.width) / size.width;
    await plot.click({ position: { x, y: box.height / 2 } });
    const shown = async () => {
      const text = await plot.getAttribute('aria-description');
      return germanNumber(/Beschleunigungsspannung: (\d+,\d) V$/.exec(text)?.[1] ?? 'NaN');
    };
    // Within a pixel of 20 V.
    const clicked = await until(shown, (volts) => Math.abs(volts - 20) < 0.1 + 1e-9, { what: '20 V', timeoutMs: 5000 });
    await plot.press('ArrowRight');
    await until(shown, (volts) => Math.abs(volts - (clicked + 0.1)) < 1e-9, { what: '0.1 V up', timeoutMs: 5000 });
    await plot.press('ArrowDown');
    await plot.press('ArrowDown');
    await until(shown, (volts) => Math.abs(volts - (clicked - 0.1)) < 1e-9, { what: '0.2 V down', timeoutMs: 5000 });
    // A drag carries the voltage along.
    await page.mouse.move(box.x + x, box.y + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + x / 2, box.y + box.height / 2, { steps: 5 });
    await page.mouse.up();
    await until(shown, (volts) => volts < 15, { what: 'the voltage dragged down', timeoutMs: 5000 });
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
