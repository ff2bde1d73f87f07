// How the measuring programs open the one file: in Chromium as the page's
// tests launch it (only files let through), and the time from opening it to
// its first frame, printed.
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';

export { launchBrowser } from '../../web/e2e/browser.mjs';

export const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

export function fileUrl(html) {
  return pathToFileURL(resolve(html)).href;
}

// The first frame's time of `opens` fresh pages, each closed after it, and their median.
export async function printFirstFrames(context, html, opens) {
  const firsts = [];
  for (let k = 0; k < opens; ++k) {
    const page = await context.newPage();
    await page.goto(fileUrl(html));
    await page.waitForFunction(() => performance.getEntriesByName('kolvane-first-frame').length > 0);
    firsts.push(await page.evaluate(() => performance.getEntriesByName('kolvane-first-frame')[0].startTime));
    await page.close();
  }
  console.log(`first-frame median ${median(firsts).toFixed(0)} ms of ${opens} opens (${firsts.map((t) => t.toFixed(0)).join(' ')})`);
}
