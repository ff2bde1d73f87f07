// The settings kept in the browser's storage: back after a reload, and a
// value out of range gives its default.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage } from './browser.mjs';

async function shown(page) {
  const valueOf = (role, name) => page.getByRole(role, { name, exact: true });
  return {
    volts: await valueOf('slider', 'Beschleunigungsspannung').getAttribute('aria-valuetext'),
    speed: await valueOf('slider', 'Simulationsgeschwindigkeit').getAttribute('aria-valuenow'),
    retarding: await valueOf('slider', 'Bremsspannung').getAttribute('aria-valuetext'),
    model: await valueOf('combobox', 'Modell').inputValue(),
    gas: await valueOf('combobox', 'Gas').inputValue(),
    oven: await valueOf('combobox', 'Ofentemperatur').inputValue(),
    contact: await valueOf('combobox', 'Kontaktspannung').inputValue(),
  };
}

test('the voltages, the speed and the tube are back after a reload', async () => {
  const { browser, page } = await openPage();
  try {
    await page.getByRole('combobox', { name: 'Modell' }).selectOption('realistic');
    await page.getByRole('combobox', { name: 'Gas' }).selectOption('mercury');
    await page.getByRole('combobox', { name: 'Ofentemperatur' }).selectOption('150');
    await page.getByRole('combobox', { name: 'Kontaktspannung' }).selectOption('23');
    await page.getByRole('slider', { name: 'Beschleunigungsspannung' }).focus();
    await page.keyboard.press('End');
    await page.keyboard.press('ArrowLeft');
    await page.getByRole('slider', { name: 'Simulationsgeschwindigkeit' }).focus();
    await page.keyboard.press('Home');
    await page.getByRole('slider', { name: 'Bremsspannung' }).focus();
    await page.keyboard.press('PageUp');
    const before = await shown(page);
    assert.deepEqual(before, {
      volts: '79,9 V',
      speed: '1',
      retarding: '2,0 V',
      model: 'realistic',
      gas: 'mercury',
      oven: '150',
      contact: '23',
    });
    await page.reload();
    await page.getByRole('button', { name: 'Start' }).waitFor();
    assert.deepEqual(await shown(page), before);
  } finally {
    await browser.close();
  }
});

test('a stored value out of range gives its default, the others stand', async () => {
  const { browser, page } = await openPage();
  try {
    await page.getByRole('button', { name: 'Start' }).waitFor();
    await page.evaluate(() =>
      localStorage.setItem(
        'kolvane.tube',
        JSON.stringify({ voltage: 901, speed: 0, retarding: 31, tube: { model: 'realistic', gas: 'xenon', ovenC: 180, contactTenths: 0 } }),
      ),
    );
    await page.reload();
    await page.getByRole('button', { name: 'Start' }).waitFor();
    assert.deepEqual(await shown(page), {
      volts: '0,0 V',
      speed: '160',
      retarding: '1,5 V',
      model: 'simplified',
      gas: 'mercury',
      oven: '180',
      contact: '0',
    });
    await page.evaluate(() => localStorage.setItem('kolvane.tube', JSON.stringify({ voltage: 123, speed: 400 })));
    await page.reload();
    await page.getByRole('button', { name: 'Start' }).waitFor();
    const kept = await shown(page);
    assert.equal(kept.volts, '12,3 V');
    assert.equal(kept.speed, '400');
    await page.evaluate(() => localStorage.setItem('kolvane.tube', 'not json'));
    await page.reload();
    assert.equal((await shown(page)).volts, '0,0 V');
  } finally {
    await browser.close();
  }
});
