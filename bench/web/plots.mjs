// The page's canvas plot beside uPlot, printed, not checked: the update time
// of each at 600 and 100,000 points (the same curve on a canvas of the same
// size, the median of many updates, each drawn to the end), and the bytes
// each adds to the page, minified and gzipped. uPlot is a development
// package for this measurement only; the page does not carry it.
//   node bench/web/plots.mjs [kolvane_core_bench.js]
import { readFileSync } from 'node:fs';
import { resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { build } from '../../web/node_modules/esbuild/lib/main.js';
import { launchBrowser } from './opening.mjs';

export const PlotSize = { width: 720, height: 440 };
// The browser's clock is coarse (0.1 ms): each repetition times a run of updates.
const Repetitions = 15;
const Run = 10;
const Points = [600, 100000];
const web = resolve(import.meta.dirname, '../../web');

async function bundled(options) {
  const result = await build({ bundle: true, write: false, format: 'iife', minify: true, absWorkingDir: web, ...options });
  return result.outputFiles[0].text;
}

function bytes(texts) {
  const raw = Buffer.from(texts.join(''));
  return `${(raw.length / 1024).toFixed(1)} KiB, ${(gzipSync(raw).length / 1024).toFixed(1)} KiB gzipped`;
}

// Both plots' medians in one page of `context`, the core's axis rule for ours.
export async function printPlots(context, benchCore) {
  const ours = await bundled({ entryPoints: ['src/curve/plot.ts'], globalName: 'KolvanePlot' });
  const theirs = await bundled({
    stdin: { contents: "export { default as uPlot } from 'uplot';", resolveDir: web },
    globalName: 'UPlot',
  });
  const theirsCss = readFileSync(resolve(web, 'node_modules/uplot/dist/uPlot.min.css'), 'utf8');

  const page = await context.newPage();
  await page.setContent(
    `<!doctype html><style>${theirsCss}</style><canvas width="${PlotSize.width}" height="${PlotSize.height}"></canvas><div id="uplot"></div>`,
  );
  for (const script of [readFileSync(benchCore, 'utf8'), ours, theirs]) await page.addScriptTag({ content: script });
  const times = await page.evaluate(
    async ({ points, repetitions, run, size }) => {
      const core = await createKolvaneBench();
      const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];
      const timed = (update, flush) => {
        // Compiled and at its size before the clock starts.
        for (let u = 0; u < run; ++u) {
          update();
          flush();
        }
        const each = [];
        for (let k = 0; k < repetitions; ++k) {
          const start = performance.now();
          for (let u = 0; u < run; ++u) {
            update();
            flush(); // the drawing done, not only queued
          }
          each.push((performance.now() - start) / run);
        }
        return median(each);
      };
      const canvas = document.querySelector('canvas');
      const plot = new KolvanePlot.CurvePlot(
        canvas,
        { title: 'Kennlinie', description: (v) => v, voltageAxis: 'U', currentAxis: 'I', number: String },
        (low, high, wanted) => core.axisTicks(low, high, wanted),
        () => {},
      );
      const other = new UPlot.uPlot(
        {
          ...size,
          legend: { show: false },
          cursor: { show: false },
          scales: { x: { time: false } },
          series: [{}, { stroke: '#7828a0', width: 1.5 }],
        },
        [[], []],
        document.getElementById('uplot'),
      );
      const found = {};
      for (const n of points) {
        const volts = new Float64Array(n);
        const current = new Float64Array(n);
        for (let k = 0; k < n; ++k) {
          volts[k] = (30 * k) / n;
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
        found[n] = {
          ours: timed(
            () => plot.draw(view),
            () => canvas.getContext('2d').getImageData(0, 0, 1, 1),
          ),
          uplot: timed(
            () => other.batch(() => other.setData([volts, current])),
            () => other.ctx.getImageData(0, 0, 1, 1),
          ),
        };
      }
      return found;
    },
    { points: Points, repetitions: Repetitions, run: Run, size: PlotSize },
  );
  await page.close();
  console.log(`plots ${PlotSize.width} x ${PlotSize.height} px, median of ${Repetitions} runs of ${Run} updates`);
  for (const n of Points) {
    const { ours: a, uplot: b } = times[n];
    console.log(`plot ${n} points: ours ${a.toFixed(2)} ms, uPlot ${b.toFixed(2)} ms, ratio ours/uPlot ${(a / b).toFixed(2)}`);
  }
  console.log(`bundle ours (plot.ts, scale.ts) ${bytes([ours])}`);
  console.log(`bundle uPlot (script and style) ${bytes([theirs, theirsCss])}`);
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [benchCore = 'build/wasm/bench/web/kolvane_core_bench.js'] = process.argv.slice(2);
  const { browser, context } = await launchBrowser({ viewport: { width: 1600, height: 1000 } });
  await printPlots(context, benchCore);
  await browser.close();
}
