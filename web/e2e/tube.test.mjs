// The one file in headless Chromium from file://, no network: the first page
// runs the simplified model at 10 V and draws electrons and flashes.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage, tubeChanges } from './browser.mjs';

test('the tube shows electron marks and blue flashes at 10 V, with no network', async () => {
  const { browser, page, refused, errors } = await openPage();
  try {
    assert.equal(await page.title(), 'Kolvane Versuch');
    await page.getByRole('img', { name: 'Röhre' }).waitFor();
    // The first electrons reach the atoms about two seconds after the start.
    let seen = { marks: 0, flashes: 0 };
    const until = Date.now() + 20000;
    while (Date.now() < until && !(seen.marks > 100 && seen.flashes > 20)) {
      await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
      seen = await tubeChanges(page);
    }
    assert.ok(seen.marks > 100, `electron marks: ${seen.marks}`);
    assert.ok(seen.flashes > 20, `blue flash pixels: ${seen.flashes}`);
    assert.deepEqual(refused, [], 'requests beyond the file');
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});

test('the tube is named in English for an English browser', async () => {
  const { browser, page } = await openPage({ locale: 'en-GB' });
  try {
    await page.getByRole('img', { name: 'Tube' }).waitFor({ timeout: 10000 });
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
  } finally {
    await browser.close();
  }
});
