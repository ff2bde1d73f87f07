// The page's words and names in German and English, from the desktop's
// catalogue by the browser's first language, numbers as the language
// writes them.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage } from './browser.mjs';

const languages = [
  {
    locale: 'de-DE',
    lang: 'de',
    buttons: ['Start', 'Stopp', 'INFO', 'Ende', 'Anregungsprofil', 'Vollbild'],
    sliders: ['Beschleunigungsspannung', 'Simulationsgeschwindigkeit', 'Bremsspannung'],
    selects: ['Modell', 'Gas', 'Ofentemperatur', 'Kontaktspannung'],
    tube: 'Röhre',
    meter: 'Kollektorstrom',
    volts: '0,0 V',
    retarding: '1,5 V',
    oven: '180 °C',
    model: 'vereinfacht',
  },
  {
    locale: 'en-GB',
    lang: 'en',
    buttons: ['Start', 'Stop', 'INFO', 'Quit', 'Excitation profile', 'Full screen'],
    sliders: ['Accelerating voltage', 'Simulation speed', 'Retarding voltage'],
    selects: ['Model', 'Gas', 'Oven temperature', 'Contact potential'],
    tube: 'Tube',
    meter: 'Collector current',
    volts: '0.0 V',
    retarding: '1.5 V',
    oven: '180 °C',
    model: 'simplified',
  },
];

for (const words of languages) {
  test(`a ${words.locale} browser gets the desktop's names in ${words.lang}`, async () => {
    const { browser, page, errors } = await openPage({ locale: words.locale });
    try {
      await page.getByRole('img', { name: words.tube, exact: true }).waitFor();
      assert.equal(await page.evaluate(() => document.documentElement.lang), words.lang);
      for (const name of words.buttons) assert.ok(await page.getByRole('button', { name, exact: true }).isVisible(), name);
      for (const name of words.sliders) assert.ok(await page.getByRole('slider', { name, exact: true }).isVisible(), name);
      for (const name of words.selects) assert.ok(await page.getByRole('combobox', { name, exact: true }).isVisible(), name);
      assert.equal(await page.getByRole('status', { name: words.meter }).textContent(), '–');
      const accelerating = page.getByRole('slider', { name: words.sliders[0], exact: true });
      assert.equal(await accelerating.getAttribute('aria-valuetext'), words.volts);
      const retarding = page.getByRole('slider', { name: words.sliders[2], exact: true });
      assert.equal(await retarding.getAttribute('aria-valuetext'), words.retarding);
      assert.equal(await retarding.getAttribute('aria-valuenow'), '15');
      const oven = page.getByRole('combobox', { name: words.selects[2], exact: true });
      assert.equal(await oven.locator('option:checked').textContent(), words.oven);
      const model = page.getByRole('combobox', { name: words.selects[0], exact: true });
      assert.equal(await model.locator('option:checked').textContent(), words.model);
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
    }
  });
}

test('a browser in neither language gets English words, with the decimal point', async () => {
  const { browser, page } = await openPage({ locale: 'fr-FR' });
  try {
    await page.getByRole('img', { name: 'Tube', exact: true }).waitFor();
    const contact = page.getByRole('combobox', { name: 'Contact potential' });
    assert.equal(await contact.locator('option').nth(15).textContent(), '1.5 V');
  } finally {
    await browser.close();
  }
});
