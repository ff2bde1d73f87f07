// The keyboard as on the desktop: its Tab order, its Alt shortcuts where the
// browser leaves them free, Ctrl's keys left to the browser; and "Ende".
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage } from './browser.mjs';
import { drawnUntil, seenOnTube, voltsByKeyboard } from './tubePage.mjs';

const focusedName = (page) =>
  page.evaluate(() => document.activeElement?.getAttribute('aria-label') ?? document.activeElement?.textContent);

test('Tab goes from "Start" along the desktop\'s order, Shift+Tab back', async () => {
  const { browser, page } = await openPage();
  try {
    await page.getByRole('button', { name: 'Start' }).waitFor();
    assert.equal(await focusedName(page), 'Start');
    // The realistic mercury tube, where each of the tube's settings takes the focus.
    await page.getByRole('combobox', { name: 'Modell' }).selectOption('realistic');
    await page.getByRole('button', { name: 'Start' }).focus();
    const forward = [];
    for (let k = 0; k < 8; ++k) {
      await page.keyboard.press('Tab');
      forward.push(await focusedName(page));
    }
    assert.deepEqual(forward, ['Stopp', 'INFO', 'Ende', 'Simulationsgeschwindigkeit', 'Modell', 'Gas', 'Ofentemperatur', 'Kontaktspannung']);
    await page.getByRole('button', { name: 'Start' }).focus();
    const back = [];
    for (let k = 0; k < 3; ++k) {
      await page.keyboard.press('Shift+Tab');
      back.push(await focusedName(page));
    }
    assert.deepEqual(back, ['Bremsspannung', 'Anzeige der Beschleunigungsspannung', 'Beschleunigungsspannung']);
  } finally {
    await browser.close();
  }
});

test("the desktop's Alt shortcuts reach the tube's settings and the profile; Ctrl+Plus and Ctrl+0 stay the browser's", async () => {
  const { browser, page } = await openPage();
  try {
    await page.getByRole('combobox', { name: 'Modell' }).selectOption('realistic');
    const keys = [['Alt+KeyO', 'Modell'], ['Alt+KeyT', 'Kontaktspannung'], ['Alt+KeyG', 'Gas'], ['Alt+KeyF', 'Ofentemperatur']];
    for (const [key, name] of keys) {
      await page.getByRole('button', { name: 'Start' }).focus();
      await page.keyboard.press(key);
      assert.equal(await focusedName(page), name, key);
    }
    const profile = page.getByRole('img', { name: 'Anregungsprofil' });
    await page.keyboard.press('Alt+KeyP');
    assert.ok(await profile.isVisible());
    await page.keyboard.press('Alt+KeyP');
    assert.equal(await profile.isVisible(), false);
    await page.evaluate(() => {
      window.kept = [];
      window.addEventListener('keydown', (event) => event.ctrlKey && event.key !== 'Control' && window.kept.push(!event.defaultPrevented));
    });
    await page.keyboard.press('Control+Equal');
    await page.keyboard.press('Control+Digit0');
    assert.deepEqual(await page.evaluate(() => window.kept), [true, true]);
  } finally {
    await browser.close();
  }
});

test('"Ende" ends the run and empties the tube; Space on "Start" runs it again', async () => {
  const { browser, page } = await openPage();
  try {
    await page.getByRole('button', { name: 'Start' }).waitFor();
    await voltsByKeyboard(page, 10);
    await page.keyboard.press('Enter');
    await drawnUntil(page, seenOnTube, (seen) => seen.marks > 100);
    await page.getByRole('button', { name: 'Ende' }).click();
    const emptied = await drawnUntil(page, seenOnTube, (seen) => seen.marks === 0 && seen.flashes === 0, 3000);
    assert.deepEqual(emptied, { marks: 0, flashes: 0 });
    assert.equal(await page.getByRole('status', { name: 'Kollektorstrom' }).textContent(), '–');
    await page.getByRole('button', { name: 'Start' }).focus();
    await page.keyboard.press('Space');
    const again = await drawnUntil(page, seenOnTube, (seen) => seen.marks > 100);
    assert.ok(again.marks > 100, `marks after Space: ${again.marks}`);
  } finally {
    await browser.close();
  }
});
