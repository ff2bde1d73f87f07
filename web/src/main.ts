import { Catalogue, type CatalogueData } from './catalogue';
import type { CoreFactory } from './core';
import { numberMarks } from './numberMarks';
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
  const catalogue = Catalogue.forLanguages(embedded<CatalogueData>('kolvane-catalogue'), navigator.languages);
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
}

void main();
