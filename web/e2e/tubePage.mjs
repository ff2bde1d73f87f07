// What the tube page's tests do and look at in the one file.
import { againstPicture, tubeChanges } from './browser.mjs';

// Waits on the page's drawing until `done` holds for what `look` sees, or the time is up.
export async function drawnUntil(page, look, done, ms = 25000) {
  let seen = await look(page);
  const until = Date.now() + ms;
  while (Date.now() < until && !done(seen)) {
    await page.evaluate(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))));
    seen = await look(page);
  }
  return seen;
}

export const seenOnTube = (page) => tubeChanges(page);

// The tube's columns where its glow shows: pixels that differ from the
// picture and are red-orange (neon's glow), counted per column, smoothed,
// and the runs of columns above a third of the largest count.
export function glowBands(page) {
  return againstPicture(page, ({ shown, picture, width }) => {
    const columns = new Array(width).fill(0);
    for (let i = 0; i < shown.length; i += 4) {
      const [r, g, b] = [shown[i], shown[i + 1], shown[i + 2]];
      const changed = r !== picture[i] || g !== picture[i + 1] || b !== picture[i + 2];
      if (changed && r > 180 && r - b > 90 && r - g > 40) ++columns[(i / 4) % width];
    }
    const spread = 15;
    const smooth = columns.map((_, c) => {
      let sum = 0;
      for (let k = Math.max(0, c - spread); k <= Math.min(width - 1, c + spread); ++k) sum += columns[k];
      return sum;
    });
    const largest = Math.max(...smooth);
    const bands = [];
    let inBand = false;
    smooth.forEach((count, c) => {
      const above = largest > 0 && count > largest / 3;
      if (above && !inBand) bands.push(c);
      inBand = above;
    });
    return { bands, glowing: columns.reduce((a, b) => a + b, 0) };
  });
}

// The accelerating voltage set by the keyboard alone from "Start", where
// the page puts the focus: back along the desktop's Tab order to the slider,
// Page Up for each volt, forward to "Start" again.
export async function voltsByKeyboard(page, volts) {
  for (let k = 0; k < 3; ++k) await page.keyboard.press('Shift+Tab');
  for (let k = 0; k < volts; ++k) await page.keyboard.press('PageUp');
  for (let k = 0; k < 3; ++k) await page.keyboard.press('Tab');
}
