// Figures of the browser edition, printed, not checked: the one file's size,
// the time from opening it to its first frame, and the simulated frames per
// second in Chromium at 800 live electrons, back to back (capacity) and
// paced by the page's refresh as the page runs them; beside them, in the same
// run, the desktop's bench_window_fps on Qt's offscreen platform.
//   node bench/web/measure.mjs [kolvane.html] [kolvane_core_bench.js] [bench_window_fps]
import { execFileSync } from 'node:child_process';
import { readFileSync, statSync } from 'node:fs';
import { launchBrowser, printFirstFrames } from './opening.mjs';

const [html = 'build/web/kolvane.html', benchCore = 'build/wasm/bench/web/kolvane_core_bench.js',
  nativeBench = 'build/release/bench/bench_window_fps'] = process.argv.slice(2);
const Live = 800;
const Opens = 5;
const MeasureMs = 3000;

const { browser, context } = await launchBrowser();

console.log(`file ${html} ${statSync(html).size} bytes (${(statSync(html).size / 1048576).toFixed(2)} MiB)`);

await printFirstFrames(context, html, Opens);

// The page's own core with the top-up, in a page of its own.
const page = await context.newPage();
await page.setContent('<!doctype html><canvas width="825" height="227"></canvas>');
await page.addScriptTag({ content: readFileSync(benchCore, 'utf8') });
const figures = await page.evaluate(
  async ({ live, measureMs }) => {
    const core = await createKolvaneBench();
    const run = (tube, volts) => {
      const experiment = new core.Experiment(new Uint8Array(0));
      experiment.setSpeed(160);
      if (tube) experiment.setTube(tube);
      experiment.setVoltage(volts);
      experiment.start(performance.now());
      for (let k = 0; k < 2000; ++k) {
        core.holdElectrons(experiment, live);
        experiment.frame();
      }
      return experiment;
    };
    const capacity = (experiment) => {
      let frames = 0;
      let liveSum = 0;
      const start = performance.now();
      while (performance.now() - start < measureMs) {
        for (let k = 0; k < 50; ++k, ++frames) {
          core.holdElectrons(experiment, live);
          experiment.frame();
          liveSum += experiment.liveElectrons();
        }
      }
      return { fps: (frames * 1000) / (performance.now() - start), live: liveSum / frames };
    };
    const paced = (experiment) =>
      new Promise((done) => {
        const context = document.querySelector('canvas').getContext('2d');
        const image = context.createImageData(core.rasterWidth, core.rasterHeight);
        let frames = 0;
        let refreshes = 0;
        let longest = 0;
        let start = 0;
        experiment.start(performance.now());
        const tick = (now) => {
          const before = performance.now();
          core.holdElectrons(experiment, live);
          const run = experiment.advance(now, 10);
          image.data.set(experiment.pixels(now));
          context.putImageData(image, 0, 0);
          if (!start) start = now;
          else {
            frames += run;
            ++refreshes;
            longest = Math.max(longest, performance.now() - before);
          }
          if (now - start < measureMs) requestAnimationFrame(tick);
          else done({ fps: (frames * 1000) / (now - start), perSecond: (refreshes * 1000) / (now - start), longest });
        };
        requestAnimationFrame(tick);
      });
    const simplified = run(null, 100);
    const realistic = run({ model: 'realistic', gas: 'neon', ovenC: 180, contactTenths: 0 }, 650);
    return {
      simplifiedCapacity: capacity(simplified),
      simplifiedPaced: await paced(simplified),
      realisticCapacity: capacity(realistic),
      realisticPaced: await paced(realistic),
    };
  },
  { live: Live, measureMs: MeasureMs },
);
await browser.close();

const line = (name, f) =>
  console.log(
    `chromium ${name} ${Live} ${f.fps.toFixed(0)} frames/s` +
      (f.live !== undefined ? `, ${f.live.toFixed(0)} live` : '') +
      (f.perSecond !== undefined ? `, ${f.perSecond.toFixed(0)} refreshes/s, longest refresh ${f.longest.toFixed(1)} ms` : ''),
  );
line('capacity-simplified', figures.simplifiedCapacity);
line('paced-simplified', figures.simplifiedPaced);
line('capacity-realistic', figures.realisticCapacity);
line('paced-realistic', figures.realisticPaced);

// The desktop in the same run, on Qt's offscreen platform.
for (const args of [[], ['realistic']]) {
  const said = execFileSync(nativeBench, args, { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8' });
  for (const row of said.split('\n'))
    if (/^(paced|capacity)(-realistic)? \S+ \S+ /.test(row) && (row.includes(` ${Live} `) || row.includes('realistic')))
      console.log(`native ${row}`);
}
