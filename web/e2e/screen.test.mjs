// The screen: the page fills the window from 1024 x 768 with nothing
// covered and no scrolling, by mouse or by finger; INFO and "Zurück"; the
// full-screen button.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { openPage } from './browser.mjs';

// Every part a class needs, its rectangle within the window, and whether the
// document scrolls.
async function onScreen(page) {
  return page.evaluate(() => {
    const parts = [...document.querySelectorAll('#form button, #bar button, #form input, #bar input, #bar select')];
    parts.push(document.querySelector('canvas.tube'), document.querySelector('#meter'));
    const { clientWidth, clientHeight, scrollWidth, scrollHeight } = document.documentElement;
    const outside = [];
    const small = [];
    for (const part of parts) {
      const box = part.getBoundingClientRect();
      const name = part.getAttribute('aria-label') ?? part.textContent ?? part.id;
      if (box.left < 0 || box.top < 0 || box.right > clientWidth || box.bottom > clientHeight || box.width === 0)
        outside.push(name);
      if (part.matches('button, input, select') && (box.width < 44 || box.height < 44)) small.push(`${name} ${box.width}x${box.height}`);
      // The topmost element at the part's centre is the part: nothing covers it.
      const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      if (top && top !== part && !part.contains(top)) outside.push(`${name} under ${top.id || top.tagName}`);
    }
    return { outside, small, scrolls: scrollWidth > clientWidth || scrollHeight > clientHeight };
  });
}

// How many colours a screenshot holds.
async function colours(page, png) {
  return page.evaluate(async (url) => {
    const image = new Image();
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, canvas.width, canvas.height).data;
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4) seen.add((data[i] << 16) | (data[i + 1] << 8) | data[i + 2]);
    return seen.size;
  }, `data:image/png;base64,${png.toString('base64')}`);
}

const screens = [
  { name: '1024 x 768', viewport: { width: 1024, height: 768 } },
  { name: '1280 x 800', viewport: { width: 1280, height: 800 } },
  { name: '1280 x 800 by touch', viewport: { width: 1280, height: 800 }, hasTouch: true },
];

for (const screen of screens) {
  test(`at ${screen.name} the buttons, the tube and the meter are on screen, uncovered, with no scrolling`, async () => {
    const { browser, page, errors } = await openPage({ viewport: screen.viewport, hasTouch: screen.hasTouch });
    try {
      await page.getByRole('button', { name: 'Start' }).waitFor();
      await page.getByRole('button', { name: 'Anregungsprofil' }).click();
      const seen = await onScreen(page);
      assert.deepEqual(seen.outside, []);
      assert.deepEqual(seen.small, [], 'targets below 44 px');
      assert.equal(seen.scrolls, false);
      if (screen.hasTouch) {
        // A tap starts the run; a finger's drag along the slider sets the voltage.
        await page.getByRole('button', { name: 'Start' }).tap();
        assert.match(await page.getByRole('status', { name: 'Kollektorstrom' }).textContent(), /misst/);
        const slider = page.getByRole('slider', { name: 'Beschleunigungsspannung' });
        const box = await slider.boundingBox();
        const y = box.y + box.height / 2;
        const session = await page.context().newCDPSession(page);
        const touch = (type, x) => session.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
        await touch('touchStart', box.x + 10);
        for (let k = 1; k <= 10; ++k) await touch('touchMove', box.x + 10 + ((box.width - 20) * k) / 20);
        await touch('touchEnd');
        const now = Number(await slider.getAttribute('aria-valuenow'));
        assert.ok(now > 100 && now < 200, `after the drag to the middle: ${now}`);
      }
      assert.deepEqual(errors, []);
    } finally {
      await browser.close();
    }
  });
}

test('a window made smaller, as the browser zoom does, is laid out again with nothing off screen', async () => {
  const { browser, page } = await openPage({ viewport: { width: 1600, height: 1000 } });
  try {
    await page.getByRole('button', { name: 'Start' }).waitFor();
    const before = (await page.getByRole('img', { name: 'Röhre' }).boundingBox()).width;
    await page.setViewportSize({ width: 1024, height: 768 });
    await page.waitForFunction((wide) => document.querySelector('canvas.tube').getBoundingClientRect().width < wide, before);
    const seen = await onScreen(page);
    assert.deepEqual(seen.outside, []);
    assert.equal(seen.scrolls, false);
  } finally {
    await browser.close();
  }
});

test('INFO shows the sheet of the model in use over the page and ends the run; "Zurück" and Escape return', async () => {
  // A wide window, where the bar is wider than the form.
  const { browser, page } = await openPage({ viewport: { width: 1920, height: 1080 } });
  try {
    const info = page.getByRole('dialog');
    const sheet = () => page.evaluate(() => document.getElementById('Image3').src);
    const pictures = await page.evaluate(() => JSON.parse(document.getElementById('kolvane-pictures').textContent));
    await page.getByRole('button', { name: 'Start' }).click();
    await page.getByRole('button', { name: 'INFO' }).click();
    assert.ok(await info.isVisible());
    assert.equal(await sheet(), pictures['info.jpg']);
    // The simplified model's sheet says the page's arithmetic is not the desktop's.
    const note = page.locator('#arithmeticNote');
    assert.ok(await note.isVisible());
    assert.match(await note.textContent(), /64 Bit/);
    assert.equal(await page.getByRole('status', { name: 'Kollektorstrom' }).textContent(), '–');
    const uncovered = await page.evaluate(() =>
      ['Button1', 'ScrollBar1', 'meter', 'tubeModel', 'fullScreen'].filter((id) => {
        const part = document.getElementById(id);
        const box = part.getBoundingClientRect();
        const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
        return !document.getElementById('info').contains(top) || part.closest('[inert]') === null;
      }),
    );
    assert.deepEqual(uncovered, [], 'the form and the bar lie under the sheet, out of reach');
    // What shows where the bar's controls are is the sheet's plain ground.
    for (const id of ['tubeModel', 'fullScreen']) {
      const shot = await page.screenshot({ clip: await page.locator(`#${id}`).boundingBox() });
      assert.equal(await colours(page, shot), 1, `#${id} shows through the sheet`);
    }
    await page.getByRole('button', { name: 'Zurück' }).click();
    assert.equal(await info.isVisible(), false);
    await page.getByRole('combobox', { name: 'Modell' }).selectOption('realistic');
    await page.getByRole('button', { name: 'INFO' }).click();
    assert.equal(await sheet(), pictures['info-realistic.jpg']);
    assert.equal(await note.isVisible(), false, "the realistic model's arithmetic is the desktop's");
    await page.keyboard.press('Escape');
    assert.equal(await info.isVisible(), false);
    assert.equal(await page.evaluate(() => document.activeElement?.textContent), 'INFO');
  } finally {
    await browser.close();
  }
});

test('the full-screen button fills the screen and leaves it again', async () => {
  const { browser, page } = await openPage();
  try {
    const button = page.getByRole('button', { name: 'Vollbild' });
    await button.click();
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
    await button.click();
    await page.waitForFunction(() => document.fullscreenElement === null);
  } finally {
    await browser.close();
  }
});
