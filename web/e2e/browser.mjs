// Debian's Chromium through playwright-core, never a browser of its own;
// the one file opened from file:// with every other request refused.
import { execFileSync } from 'node:child_process';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

export function chromiumPath() {
  try {
    return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
  } catch {
    throw new Error('chromium is not on the PATH: apt-get install chromium (scripts/dev.sh does)');
  }
}

export const onefile = pathToFileURL(resolve(process.env.KOLVANE_PAGE ?? '../build/web/kolvane.html')).href;

// Chromium with a context that lets only files through; `refused` collects
// every request that was not for a file.
export async function launchBrowser({ locale = 'de-DE', viewport = { width: 1280, height: 800 }, hasTouch = false } = {}) {
  const browser = await chromium.launch({ executablePath: chromiumPath(), args: ['--no-sandbox'] });
  const context = await browser.newContext({ locale, viewport, hasTouch });
  const refused = [];
  await context.route('**', (route) => {
    const url = route.request().url();
    if (url.startsWith('file:')) return route.continue();
    refused.push(url);
    return route.abort();
  });
  return { browser, context, refused };
}

// A browser and a page with the one file open, its errors collected.
export async function openPage(options = {}) {
  const { browser, context, refused } = await launchBrowser(options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(onefile);
  return { browser, page, refused, errors };
}

// In the page: the tube's canvas and the tube picture it is drawn over, as
// RGBA pixels of the canvas' size.
async function tubeAndPicture() {
  const canvas = document.querySelector('canvas.tube');
  const { width, height } = canvas;
  const shown = canvas.getContext('2d').getImageData(0, 0, width, height).data;
  const image = new Image();
  image.src = JSON.parse(document.getElementById('kolvane-pictures').textContent)['tube.bmp'];
  await image.decode();
  const bare = document.createElement('canvas');
  bare.width = width;
  bare.height = height;
  const context = bare.getContext('2d');
  context.drawImage(image, 0, 0);
  return { shown, picture: context.getImageData(0, 0, width, height).data, width };
}

// What `count` makes of the tube against its picture, counted in the page
// (no closure: it is sent there as text).
export function againstPicture(page, count) {
  return page.evaluate(`(${tubeAndPicture})().then(${count})`);
}

// The tube's canvas against the tube picture, pixel by pixel, counted by how
// each differs from the picture: the NOT-XOR marks invert all three
// channels, the blue flashes red and green only.
export function tubeChanges(page) {
  return againstPicture(page, ({ shown, picture }) => {
    let marks = 0;
    let flashes = 0;
    for (let i = 0; i < shown.length; i += 4) {
      const r = shown[i] ^ picture[i];
      const g = shown[i + 1] ^ picture[i + 1];
      const b = shown[i + 2] ^ picture[i + 2];
      marks += r === 255 && g === 255 && b === 255;
      flashes += r === 255 && g === 255 && b === 0;
    }
    return { marks, flashes };
  });
}
