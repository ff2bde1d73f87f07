import { Catalogue, type CatalogueData } from './catalogue';
import type { CoreFactory, KolvaneCore } from './core';
import { mountCurve, sweepOptions } from './curve/curveArea';
import type { CurvesCore } from './curve/curvesCore';
import { addCurveStyle } from './curve/curveStyle';
import { numberMarks } from './numberMarks';
import { pageApi, showCurve } from './pageApi';
import { decodePicture } from './pictures';
import { runTubePage } from './tubePage';

// The core's factory, from the classic script the one file holds before this one.
declare const createKolvaneCore: CoreFactory;

// What the one file carries as JSON in a script element of its own.
function embedded<T>(id: string): T {
  return JSON.parse(document.getElementById(id)?.textContent ?? 'null') as T;
}

async function main(): Promise<void> {
  const pictures = embedded<Record<string, string>>('kolvane-pictures');
  const catalogues = embedded<CatalogueData>('kolvane-catalogue');
  const catalogue = Catalogue.forLanguages(catalogues, navigator.languages);
  document.documentElement.lang = catalogue.language;
  const core = await createKolvaneCore();
  // Numbers as the browser's language writes them where the page speaks it,
  // else as the catalogue's language does.
  const first = navigator.languages[0] ?? '';
  const marks = numberMarks(first.toLowerCase().split('-')[0] === catalogue.language ? first : catalogue.language);
  const words = new core.Words(catalogue.table(), marks.decimal, marks.group);
  const experiment = new core.Experiment(await decodePicture(pictures['tube.bmp'], core.rasterWidth, core.rasterHeight));
  const seed = crypto.getRandomValues(new Uint32Array(2));
  experiment.seed(seed[0], seed[1]);
  runTubePage(core, experiment, catalogue, words, pictures);
  mountCurveArea(core, catalogue, catalogues);
}

// The curve beside the tube, in the area the tube page keeps for it.
function mountCurveArea(core: KolvaneCore, catalogue: Catalogue, catalogues: CatalogueData): void {
  const area = document.getElementById('curve-area') as HTMLElement;
  addCurveStyle();
  mountCurve({
    core: core as unknown as CurvesCore,
    coreScript: document.getElementById('kolvane-core')?.textContent ?? '',
    api: pageApi,
    area,
    tr: (context, source) => catalogue.tr(context, source),
    language: catalogue.language,
    catalogue: catalogues[catalogue.language] ?? {},
    workers: navigator.hardwareConcurrency || 2,
    sweeps: sweepOptions(location.hash),
  });
  showCurve(true);
}

void main();
