// Figures of the page's curve, printed, not checked: a coarse and a whole
// sweep in Chromium on the page's workers (one per logical core the browser
// reports) beside `kolvane --curve` on as many threads, the refined pass
// the difference of the two; the plot's drawing time at 600 and 100,000
// points; the WebAssembly memory of the page's core and of each worker's
// after the whole sweep.
//   node bench/web/curve.mjs [kolvane.html] [kolvane]
import { spawnSync } from 'node:child_process';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { build } from '../../web/node_modules/esbuild/lib/main.js';
import { chromium } from '../../web/node_modules/playwright-core/index.mjs';
import { chromiumPath } from '../../web/e2e/browser.mjs';

const [html = 'build/web/kolvane.html', cli = 'build/release/kolvane'] = process.argv.slice(2);
const Draws = 30;
const MiB = 1048576;

const browser = await chromium.launch({ executablePath: chromiumPath(), args: ['--no-sandbox'] });
const context = await browser.newContext({ locale: 'de-DE', viewport: { width: 1600, height: 1000 } });
await context.route('**', (route) => (route.request().url().startsWith('file:') ? route.continue() : route.abort()));

// One sweep from the button to its end, in the page's own clock.
async function sweep(hash) {
  const page = await context.newPage();
  await page.goto(pathToFileURL(resolve(html)).href + hash);
  const button = page.getByRole('button', { name: 'Kennlinie aufnehmen', exact: true });
  await button.waitFor();
  const workers = await page.evaluate(() => navigator.hardwareConcurrency);
  // The workers' cores compile first.
  await page.waitForTimeout(1000);
  const started = await page.evaluate(() => performance.now());
  await button.click();
  await page.waitForFunction(() => document.querySelector('#curve-area progress')?.hidden === true, null, {
    timeout: 0,
    polling: 50,
  });
  const ms = (await page.evaluate(() => performance.now())) - started;
  const memory = await page.evaluate(() =>
    Object.fromEntries(
      performance
        .getEntriesByType('mark')
        .filter((mark) => mark.name.includes('-memory'))
        .map((mark) => [mark.name, mark.detail]),
    ),
  );
  await page.close();
  return { ms, workers, memory };
}

function native(args) {
  const start = process.hrtime.bigint();
  const run = spawnSync(cli, ['--curve', ...args], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`${cli} --curve ${args.join(' ')}: ${run.stderr}`);
  return Number(process.hrtime.bigint() - start) / 1e6;
}

const coarse = await sweep('#coarse');
const whole = await sweep('');
const threads = String(coarse.workers);
const nativeCoarse = native(['--coarse', '--threads', threads]);
const nativeWhole = native(['--threads', threads]);
const line = (name, page, desk) =>
  console.log(`${name} chromium ${(page / 1000).toFixed(1)} s, native ${(desk / 1000).toFixed(1)} s, ratio ${(page / desk).toFixed(2)}`);
console.log(`sweep 0..30 V at 0.5 V, ${threads} workers in chromium, --threads ${threads} native`);
line('coarse', coarse.ms, nativeCoarse);
line('refined', whole.ms - coarse.ms, nativeWhole - nativeCoarse);
line('whole', whole.ms, nativeWhole);
const page = whole.memory['kolvane-page-memory'];
console.log(`memory page ${(page / MiB).toFixed(1)} MiB`);
const workerMemory = Object.entries(whole.memory)
  .filter(([name]) => name.startsWith('kolvane-worker-memory-'))
  .map(([, bytes]) => bytes);
console.log(
  `memory workers ${workerMemory.length}: ${workerMemory.map((bytes) => (bytes / MiB).toFixed(1)).join(' ')} MiB each`,
);

// The plot alone, on a canvas of its size in the page.
const bundle = await build({
  entryPoints: [resolve('web/src/curve/plot.ts')],
  bundle: true,
  write: false,
  format: 'iife',
  globalName: 'KolvanePlot',
});
const plotPage = await context.newPage();
await plotPage.setContent('<!doctype html><canvas width="720" height="440"></canvas>');
await plotPage.addScriptTag({ content: bundle.outputFiles[0].text });
for (const points of [600, 100000]) {
  const ms = await plotPage.evaluate(
    ({ points, draws }) => {
      const canvas = document.querySelector('canvas');
      const plot = new KolvanePlot.CurvePlot(
        canvas,
        { title: 'Kennlinie', description: (v) => v, voltageAxis: 'U', currentAxis: 'I', number: String },
        () => {},
      );
      const volts = new Float64Array(points);
      const current = new Float64Array(points);
      for (let k = 0; k < points; ++k) {
        volts[k] = (30 * k) / points;
        current[k] = volts[k] * (1.2 + Math.cos((2 * Math.PI * volts[k]) / 4.9));
      }
      const view = {
        curves: [{ kind: 'swept', name: 'U_G = 1,5 V', colour: '#7828a0', volts, current, row: null }],
        title: '',
        present: 10,
        presentText: '10,0',
        highest: 30,
        measuredAxis: '',
        running: false,
        progress: 0,
        said: '',
      };
      const times = [];
      for (let k = 0; k < draws; ++k) {
        const start = performance.now();
        plot.draw(view);
        canvas.getContext('2d').getImageData(0, 0, 1, 1); // the drawing done, not only queued
        times.push(performance.now() - start);
      }
      times.sort((a, b) => a - b);
      return times[Math.floor(times.length / 2)];
    },
    { points, draws: Draws },
  );
  console.log(`plot ${points} points ${ms.toFixed(2)} ms per update (median of ${Draws})`);
}
await browser.close();
