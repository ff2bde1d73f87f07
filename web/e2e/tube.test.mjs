// The one file in headless Chromium from file://, no network: the tube set
// and started by the keyboard, and the realistic tube's glow and zones.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage } from './browser.mjs';
import { drawnUntil, glowBands, seenOnTube, voltsByKeyboard } from './tubePage.mjs';

test('10 V set by the keyboard and Start: electron marks, blue flashes, the meter in pA, no network', async () => {
  const { browser, page, refused, errors } = await openPage();
  try {
    assert.equal(await page.title(), 'Kolvane Versuch');
    const slider = page.getByRole('slider', { name: 'Beschleunigungsspannung' });
    await page.getByRole('button', { name: 'Start' }).waitFor();
    await voltsByKeyboard(page, 10);
    assert.equal(await slider.getAttribute('aria-valuenow'), '100');
    assert.equal(await page.getByRole('textbox', { name: 'Anzeige der Beschleunigungsspannung' }).inputValue(), '10,0 V');
    assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'Start');
    await page.keyboard.press('Enter');
    // The first electrons reach the atoms about two seconds after the start.
    const seen = await drawnUntil(page, seenOnTube, (s) => s.marks > 100 && s.flashes > 20);
    assert.ok(seen.marks > 100, `electron marks: ${seen.marks}`);
    assert.ok(seen.flashes > 20, `blue flash pixels: ${seen.flashes}`);
    const meter = page.getByRole('status', { name: 'Kollektorstrom' });
    const reading = await drawnUntil(page, () => meter.textContent(), (text) => / pA$/.test(text ?? ''));
    assert.match(reading, /^\d+(,\d+)? pA ± \d+(,\d+)? pA$/);
    assert.deepEqual(refused, [], 'requests beyond the file');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('realistic neon at 65 V glows red-orange in three bands, and the profile reads out three zones', async () => {
  const { browser, page, errors } = await openPage();
  try {
    await page.getByRole('combobox', { name: 'Modell' }).selectOption('realistic');
    await page.getByRole('combobox', { name: 'Gas' }).selectOption('neon');
    const slider = page.getByRole('slider', { name: 'Beschleunigungsspannung' });
    await slider.focus();
    await page.keyboard.press('End');
    assert.equal(await slider.getAttribute('aria-valuetext'), '80,0 V');
    for (let k = 0; k < 15; ++k) await page.keyboard.press('PageDown');
    assert.equal(await slider.getAttribute('aria-valuenow'), '650');
    await page.keyboard.press('Alt+KeyP');
    await page.getByRole('button', { name: 'Start' }).click();
    const profile = page.getByRole('img', { name: 'Anregungsprofil' });
    const zones = await drawnUntil(page, () => profile.getAttribute('aria-description'), (text) => /^3 Zonen/.test(text ?? ''));
    assert.match(zones, /^3 Zonen bei \d,\d; \d,\d; \d,\d cm$/);
    const glow = await drawnUntil(page, glowBands, (seen) => seen.bands.length === 3, 10000);
    assert.equal(glow.bands.length, 3, `red-orange bands from columns ${glow.bands}`);
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
