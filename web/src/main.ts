import { animate } from './animation';
import { Catalogue, type CatalogueData } from './catalogue';
import type { CoreFactory, Experiment, KolvaneCore } from './core';
import { mountCurve, sweepOptions } from './curve/curveArea';
import type { CurvesCore } from './curve/curvesCore';
import { addCurveStyle } from './curve/curveStyle';
import { firstPageApi } from './pageApi';
import { decodePicture } from './pictures';

// The core's factory, from the classic script the one file holds before this one.
declare const createKolvaneCore: CoreFactory;

// What the one file carries as JSON in a script element of its own.
function embedded<T>(id: string): T {
  return JSON.parse(document.getElementById(id)?.textContent ?? 'null') as T;
}

// The desktop's first settings: 10.0 V, the speed slider at 160.
const StartVoltagePosition = 100;
const StartSpeedPosition = 160;

async function main(): Promise<void> {
  const pictures = embedded<Record<string, string>>('kolvane-pictures');
  const catalogue = Catalogue.forLanguages(embedded<CatalogueData>('kolvane-catalogue'), navigator.languages);
  document.documentElement.lang = catalogue.language;

  const core = await createKolvaneCore();
  const { rasterWidth: width, rasterHeight: height } = core;
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  canvas.className = 'tube';
  canvas.setAttribute('role', 'img');
  canvas.setAttribute('aria-label', catalogue.tr('TForm1', 'Röhre'));
  document.body.append(canvas);
  const context = canvas.getContext('2d');
  if (!context) return;
  const image = context.createImageData(width, height);

  const experiment = new core.Experiment(await decodePicture(pictures['tube.bmp'], width, height));
  const seed = crypto.getRandomValues(new Uint32Array(2));
  experiment.seed(seed[0], seed[1]);
  experiment.setVoltage(StartVoltagePosition);
  experiment.setSpeed(StartSpeedPosition);
  experiment.start(performance.now());
  mountCurveArea(core, experiment, catalogue, embedded<CatalogueData>('kolvane-catalogue'));
  let first = true;
  animate(
    experiment,
    (rgba) => {
      image.data.set(rgba);
      context.putImageData(image, 0, 0);
      if (first) performance.mark('kolvane-first-frame');
      first = false;
    },
    (tick) => requestAnimationFrame(tick),
  );
}

// The curve beside the tube, in the area the page keeps for it.
function mountCurveArea(
  core: KolvaneCore,
  experiment: Experiment,
  catalogue: Catalogue,
  catalogues: CatalogueData,
): void {
  const area = document.getElementById('curve-area') ?? document.body.appendChild(document.createElement('section'));
  area.id = 'curve-area';
  addCurveStyle();
  mountCurve({
    core: core as unknown as CurvesCore,
    coreScript: document.getElementById('kolvane-core')?.textContent ?? '',
    api: firstPageApi(experiment, area),
    area,
    tr: (context, source) => catalogue.tr(context, source),
    language: catalogue.language,
    catalogue: catalogues[catalogue.language] ?? {},
    workers: navigator.hardwareConcurrency || 2,
    sweeps: sweepOptions(location.hash),
  });
}

void main();
