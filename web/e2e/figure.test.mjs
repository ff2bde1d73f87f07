// The figure downloaded at the sizes the desktop offers, the one chosen
// kept over a reload.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import { openPage } from './browser.mjs';

const Landscape = 'Bildgröße quer, 1600 × 1000 Pixel';
const A5 = 'Bildgröße A5 bei 300 dpi, 2480 × 1748 Pixel';

async function downloaded(page, label) {
  const [file] = await Promise.all([page.waitForEvent('download'), page.getByRole('button', { name: label }).click()]);
  return readFileSync(await file.path());
}

// The PNG's size in its header, the SVG's in its root.
async function sizes(page) {
  const png = await downloaded(page, 'Bild als PNG exportieren …');
  assert.deepEqual([...png.subarray(1, 4)], [...Buffer.from('PNG')]);
  const svg = (await downloaded(page, 'Bild als SVG exportieren …')).toString('utf8');
  const [, width, height] = /<svg[^>]* width="(\d+)" height="(\d+)"/.exec(svg) ?? [];
  return { png: [png.readUInt32BE(16), png.readUInt32BE(20)], svg: [Number(width), Number(height)] };
}

test('the figure downloads at the size chosen, and the choice is back after a reload', async () => {
  const { browser, page, errors } = await openPage();
  try {
    const size = (name) => page.getByRole('radio', { name, exact: true });
    await size(Landscape).waitFor();
    assert.equal(await size(Landscape).isChecked(), true, 'landscape unless another is chosen');
    for (const [name, pixels] of [
      [A5, [2480, 1748]],
      [Landscape, [1600, 1000]],
      [A5, [2480, 1748]],
    ]) {
      await size(name).check();
      assert.deepEqual(await sizes(page), { png: pixels, svg: pixels }, name);
    }
    await page.reload();
    await size(A5).waitFor();
    assert.equal(await size(A5).isChecked(), true);
    assert.deepEqual(await sizes(page), { png: [2480, 1748], svg: [2480, 1748] });
    assert.deepEqual(errors, []);
  } finally {
    await browser.close();
  }
});
