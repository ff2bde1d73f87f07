// The page's pace, printed, not checked: where the frames run, on the page's
// own thread as the page runs them or in a Web Worker that sends the tube's
// pixels to each refresh. For each, at 800 live electrons in both models:
// the simulated frames per second, the live electrons, the refreshes per
// second, and how long the page's thread keeps an input waiting (the
// longest and the 99th percentile of a 4 ms probe's lateness). Beside them,
// in the same run, the time from opening the one file to its first frame and
// the desktop's bench_window_fps on Qt's offscreen platform.
//   node bench/web/pace.mjs [kolvane.html] [kolvane_core_bench.js] [bench_window_fps]
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { launchBrowser, printFirstFrames } from './opening.mjs';

const [html = 'build/web/kolvane.html', benchCore = 'build/wasm/bench/web/kolvane_core_bench.js',
  nativeBench = 'build/release/bench/bench_window_fps'] = process.argv.slice(2);
const Live = 800;
const Opens = 5;
const MeasureMs = 4000;
// The share of a refresh the page gives its frames (web/src/animation.ts).
const FrameBudgetMs = 10;

const { browser, context } = await launchBrowser();

await printFirstFrames(context, html, Opens);

const page = await context.newPage();
// An error thrown in a frame's callback would leave the measuring promise
// waiting for ever: say it and stop.
page.on('pageerror', (error) => {
  console.error(`pace: the measuring page failed: ${error.message}`);
  process.exit(1);
});
await page.setContent('<!doctype html><canvas width="825" height="227"></canvas>');
const coreText = readFileSync(benchCore, 'utf8');
await page.addScriptTag({ content: coreText });
const figures = await page.evaluate(
  async ({ live, measureMs, frameBudgetMs, coreText }) => {
    const tubes = {
      simplified: { tube: null, volts: 100 },
      realistic: { tube: { model: 'realistic', gas: 'neon', ovenC: 180, contactTenths: 0 }, volts: 650 },
    };
    // The lateness of a probe that asks for the thread every 4 ms: what an
    // input waits at most before the page can answer it.
    const probe = () => {
      const late = [];
      let stopped = false;
      let due = performance.now() + 4;
      const tick = () => {
        if (stopped) return;
        late.push(Math.max(0, performance.now() - due));
        due = performance.now() + 4;
        setTimeout(tick, 4);
      };
      setTimeout(tick, 4);
      return () => {
        stopped = true;
        const sorted = late.sort((a, b) => a - b);
        return { longest: sorted[sorted.length - 1] ?? 0, p99: sorted[Math.floor(sorted.length * 0.99)] ?? 0 };
      };
    };
    const context = document.querySelector('canvas').getContext('2d');
    const image = context.createImageData(825, 227);

    const onPage = async ({ tube, volts }) => {
      const core = await createKolvaneBench();
      const experiment = new core.Experiment(new Uint8Array(0));
      experiment.setSpeed(160);
      if (tube) experiment.setTube(tube);
      experiment.setVoltage(volts);
      experiment.start(performance.now());
      for (let k = 0; k < 2000; ++k) {
        core.holdElectrons(experiment, live);
        experiment.frame();
      }
      return new Promise((done) => {
        let start = 0;
        let frames0 = 0;
        let refreshes = 0;
        let liveSum = 0;
        let stopProbe = null;
        experiment.start(performance.now());
        const tick = (now) => {
          core.holdElectrons(experiment, live);
          experiment.advance(now, frameBudgetMs);
          image.data.set(experiment.pixels(now));
          context.putImageData(image, 0, 0);
          if (!start) {
            start = now;
            frames0 = experiment.framesRun();
            stopProbe = probe();
          } else {
            ++refreshes;
            liveSum += experiment.liveElectrons();
          }
          if (now - start < measureMs) return requestAnimationFrame(tick);
          const seconds = (now - start) / 1000;
          done({ fps: (experiment.framesRun() - frames0) / seconds, live: liveSum / refreshes, refreshes: refreshes / seconds, ...stopProbe() });
        };
        requestAnimationFrame(tick);
      });
    };

    // The worker runs the frames due by its clock in slices of at most 4 ms,
    // back to back (a channel's message, not a timer the browser stretches),
    // and answers each refresh's request with a copy of the pixels between
    // them.
    const workerSource = `${coreText}
      let core, experiment;
      const live = ${live};
      onmessage = async ({ data }) => {
        if (data.start) {
          core = await createKolvaneBench();
          experiment = new core.Experiment(new Uint8Array(0));
          experiment.setSpeed(160);
          if (data.start.tube) experiment.setTube(data.start.tube);
          experiment.setVoltage(data.start.volts);
          experiment.start(performance.now());
          for (let k = 0; k < 2000; ++k) { core.holdElectrons(experiment, live); experiment.frame(); }
          experiment.start(performance.now());
          const slices = new MessageChannel();
          slices.port1.onmessage = () => {
            core.holdElectrons(experiment, live);
            experiment.advance(performance.now(), 4);
            slices.port2.postMessage(null);
          };
          slices.port2.postMessage(null);
          postMessage({ ready: true });
          return;
        }
        const pixels = experiment.pixels(performance.now()).slice();
        postMessage({ pixels, frames: experiment.framesRun(), live: experiment.liveElectrons() }, [pixels.buffer]);
      };`;
    const inWorker = (settings) =>
      new Promise((done) => {
        const worker = new Worker(URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' })));
        let start = 0;
        let frames0 = 0;
        let refreshes = 0;
        let liveSum = 0;
        let stopProbe = null;
        let frames = 0;
        worker.onmessage = ({ data }) => {
          if (data.ready) return requestAnimationFrame(ask);
          image.data.set(data.pixels);
          context.putImageData(image, 0, 0);
          frames = data.frames;
          liveSum += data.live;
          ++refreshes;
          if (!frames0) frames0 = frames;
        };
        const ask = (now) => {
          if (!start) {
            start = now;
            stopProbe = probe();
          }
          if (now - start < measureMs) {
            worker.postMessage({});
            return requestAnimationFrame(ask);
          }
          const seconds = (now - start) / 1000;
          worker.terminate();
          done({ fps: (frames - frames0) / seconds, live: liveSum / refreshes, refreshes: refreshes / seconds, ...stopProbe() });
        };
        worker.postMessage({ start: settings });
      });

    const results = {};
    for (const [name, settings] of Object.entries(tubes)) {
      results[`page-${name}`] = await onPage(settings);
      results[`worker-${name}`] = await inWorker(settings);
    }
    return results;
  },
  { live: Live, measureMs: MeasureMs, frameBudgetMs: FrameBudgetMs, coreText },
);
await browser.close();

for (const [name, f] of Object.entries(figures))
  console.log(
    `chromium ${name} ${Live} ${f.fps.toFixed(0)} frames/s, ${f.live.toFixed(0)} live, ${f.refreshes.toFixed(0)} refreshes/s, ` +
      `input waits at most ${f.longest.toFixed(1)} ms (99th percentile ${f.p99.toFixed(1)} ms)`,
  );

// The desktop in the same run, on Qt's offscreen platform.
for (const args of [[], ['realistic']]) {
  const said = execFileSync(nativeBench, args, { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8' });
  for (const row of said.split('\n'))
    if (/^(paced|capacity)(-realistic)? \S+ \S+ /.test(row) && (row.includes(` ${Live} `) || row.includes('realistic')))
      console.log(`native ${row}`);
}
