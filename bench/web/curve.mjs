// Figures of the page's curve, printed, not checked: a coarse and a whole
// sweep in Chromium on the page's workers (one per logical core the browser
// reports) beside `kolvane --curve` on as many threads, the refined pass
// the difference of the two; the WebAssembly memory of the page's core and
// of each worker's after the whole sweep; the plot's update time at 600 and
// 100,000 points beside uPlot's (plots.mjs).
//   node bench/web/curve.mjs [kolvane.html] [kolvane] [kolvane_core_bench.js]
import { spawnSync } from 'node:child_process';
import { fileUrl, launchBrowser } from './opening.mjs';
import { printPlots } from './plots.mjs';

const [html = 'build/web/kolvane.html', cli = 'build/release/kolvane',
  benchCore = 'build/wasm/bench/web/kolvane_core_bench.js'] = process.argv.slice(2);
const MiB = 1048576;

const { browser, context } = await launchBrowser({ viewport: { width: 1600, height: 1000 } });

// One sweep from the button to its end, in the page's own clock.
async function sweep(hash) {
  const page = await context.newPage();
  await page.goto(fileUrl(html) + hash);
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

// The first sweep after opening may still wait for the workers' code to be
// compiled at its best; it is printed apart, the later ones are compared.
const first = await sweep('#coarse');
const coarse = await sweep('#coarse');
const whole = await sweep('');
const threads = String(coarse.workers);
const nativeCoarse = native(['--coarse', '--threads', threads]);
const nativeWhole = native(['--threads', threads]);
const line = (name, page, desk) =>
  console.log(`${name} chromium ${(page / 1000).toFixed(1)} s, native ${(desk / 1000).toFixed(1)} s, ratio ${(page / desk).toFixed(2)}`);
console.log(`sweep 0..30 V at 0.5 V, ${threads} workers in chromium, --threads ${threads} native`);
console.log(`coarse first after opening chromium ${(first.ms / 1000).toFixed(1)} s`);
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

await printPlots(context, benchCore);
await browser.close();
