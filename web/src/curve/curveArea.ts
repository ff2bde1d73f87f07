import type { PageApi } from '../pageApi';
import { fill, openImportDialog, plain, type Tr } from '../labfile/importDialog';
import { download, svgPng } from '../export/download';
import { markMemory } from '../sweep/memoryMarks';
import { WorkerPool } from '../sweep/workers';
import { askOven } from './ovenQuestion';
import { CurvePanel } from './panel';
import { rememberHidden, rememberSize, rememberedHidden, rememberedSize } from './remembered';
import { CurvePlot } from './plot';
import type { Curves, CurvesCore, CurveView, FigureSize } from './curvesCore';

export interface CurveSetting {
  core: CurvesCore;
  coreScript: string;
  api: PageApi;
  area: HTMLElement;
  tr: Tr;
  language: string;
  catalogue: Record<string, Record<string, string>>;
  workers: number;
  sweeps: SweepOptions;
}

// How the sweeps go, as `kolvane --curve --coarse --step V` says.
export interface SweepOptions {
  coarseOnly: boolean;
  stepTenths: number;
}

// From the page's address: "#coarse&step=3" as `--coarse --step 3`; the
// desktop's sweeps otherwise.
export function sweepOptions(hash: string): SweepOptions {
  const options = new URLSearchParams(hash.replace(/^#/, ''));
  const step = Number(options.get('step') ?? '0.5');
  return { coarseOnly: options.has('coarse'), stepTenths: Math.round(step * 10) };
}

// How often the runs' points are looked at again while nothing else changes.
const RunsEveryMs = 250;

function marks(language: string): { decimal: string; group: string } {
  const parts = new Intl.NumberFormat(language).formatToParts(12345.6);
  return {
    decimal: parts.find((part) => part.type === 'decimal')?.value ?? '.',
    group: parts.find((part) => part.type === 'group')?.value ?? '',
  };
}

// The figure's sizes as radio buttons in the desktop's words, the one
// chosen kept in the browser's storage.
function sizeChoice(sizes: FigureSize[], words: string[]): { element: HTMLElement; chosen: () => FigureSize } {
  const group = document.createElement('span');
  group.className = 'figure-size';
  let size = rememberedSize(localStorage, sizes);
  sizes.forEach((each, k) => {
    const radio = document.createElement('input');
    radio.type = 'radio';
    radio.name = 'figure-size';
    radio.checked = each === size;
    radio.addEventListener('change', () => {
      if (!radio.checked) return;
      size = each;
      rememberSize(localStorage, each);
    });
    const label = document.createElement('label');
    label.append(radio, plain(fill(words[k], each.width, each.height)));
    group.append(label);
  });
  return { element: group, chosen: () => size };
}

function button(text: string, action: () => void): HTMLButtonElement {
  const element = document.createElement('button');
  element.type = 'button';
  element.textContent = plain(text);
  element.addEventListener('click', action);
  return element;
}

// The curve beside the tube: the sweeps' buttons, the plot, the panel, the
// lab file's picker and drop. The core holds the curves and words them; this
// shows what it gives, at most once a refresh.
export function mountCurve(setting: CurveSetting): Curves {
  const { api, area, tr, language } = setting;
  const w = (source: string) => tr('CurveWindow', source);
  const { decimal, group } = marks(language);
  const format = new Intl.NumberFormat(language, { maximumFractionDigits: 6 });
  const number = (value: number) => format.format(value);

  let dirty = true;
  const listener = {
    changed: () => (dirty = true),
    ended: () => (dirty = true),
  };
  let curves: Curves | null = null;
  const pool = new WorkerPool(setting.coreScript, setting.workers, (outcome) => curves?.outcome(outcome));
  curves = new setting.core.Curves(api.experiment(), pool, pool.size, listener, setting.catalogue, decimal, group);
  const shown = curves;
  shown.setSweeps(setting.sweeps.coarseOnly, setting.sweeps.stepTenths);

  const hidden = rememberedHidden(localStorage);
  const canvas = document.createElement('canvas');
  canvas.className = 'curve';
  canvas.width = 720;
  canvas.height = 440;
  const plot = new CurvePlot(
    canvas,
    {
      title: tr('CurveChart', 'Kennlinie'),
      description: (presentText) =>
        fill(
          tr('CurveChart', '%1. Eingestellte Beschleunigungsspannung: %2 V'),
          tr(
            'CurveChart',
            'Kollektorstrom über der Beschleunigungsspannung: simulierte Kennlinie und Einzelmessungen mit Fehlerbalken, eine Messung aus einer Datei und die Spannungen der Stromabfälle mit ihrem Abstand',
          ),
          presentText,
        ),
      voltageAxis: tr('CurveChart', 'Beschleunigungsspannung U in V'),
      currentAxis: tr('CurveChart', 'Kollektorstrom I in pA'),
      number,
    },
    (low, high, wanted) => setting.core.axisTicks(low, high, wanted),
    (volts) => api.setVoltage(volts),
  );
  const panel = new CurvePanel(
    {
      name: tr('SpacingPanel', 'Abstand der Abfälle'),
      curve: tr('SpacingPanel', 'Kurve'),
      spacing: tr('SpacingPanel', '\u0394U'),
      count: tr('SpacingPanel', 'Anzahl'),
      energy: tr('SpacingPanel', 'E\u2090/eV'),
      share: tr('SpacingPanel', '\u03BB/L'),
      none: tr('SpacingPanel', 'noch keine Kennlinie'),
      shown: plain(tr('SpacingPanel', 'Ein&blenden')),
      remove: plain(tr('SpacingPanel', '&Entfernen')),
    },
    shown,
    (name, hide) => {
      if (hide) hidden.add(name);
      else hidden.delete(name);
      rememberHidden(localStorage, hidden);
    },
  );

  const said = document.createElement('p');
  said.className = 'said';
  said.setAttribute('role', 'alert');
  const say = (text: string) => (said.textContent = text);

  const picker = document.createElement('input');
  picker.type = 'file';
  picker.accept = '.csv,.txt,.tsv,.dat,text/*';
  picker.hidden = true;
  const take = async (file: File) => {
    const table = shown.readFile(new Uint8Array(await file.arrayBuffer()), file.name);
    if (table.error) {
      say(table.error);
      return;
    }
    say('');
    openImportDialog(shown, file.name, table, tr);
  };
  picker.addEventListener('change', () => {
    const file = picker.files?.[0];
    picker.value = '';
    if (file) void take(file);
  });
  area.addEventListener('dragover', (event) => event.preventDefault());
  area.addEventListener('drop', (event) => {
    event.preventDefault();
    const file = event.dataTransfer?.files[0];
    if (file) void take(file);
  });

  const start = (begin: () => boolean) => () => {
    say('');
    begin();
    dirty = true;
  };
  const sweeps = [
    button(w('Kennlinie &aufnehmen'), start(() => shown.startCurve())),
    button(w('Kennlinien&schar aufnehmen'), start(() => shown.startFamily())),
    button(w('Temperatursc&har aufnehmen'), start(() => shown.startTemperatures())),
    button(w('Simulation &dazu'), () => {
      // Beside a file that does not say its oven, the oven is asked first.
      const asked = shown.besideOven();
      if (!asked) start(() => shown.startBeside(-1))();
      else askOven(asked, tr, (celsius) => start(() => shown.startBeside(celsius))());
    }),
  ];
  const cancel = button(w('Aufnahme a&bbrechen'), () => shown.cancel());
  const clear = button(w('Kurve &leeren'), () => {
    shown.clear();
    say('');
  });
  const load = button(w('Messkurve &importieren …'), () => picker.click());
  const sizes = sizeChoice(setting.core.figureSizes(), [
    w('Bildgröße &quer, %1 × %2 Pixel'),
    w('Bildgröße &A5 bei 300 dpi, %1 × %2 Pixel'),
  ]);
  const figureSvg = () => {
    const { width, height } = sizes.chosen();
    return shown.figureSvg(width, height);
  };
  const exports = [
    button(w('Daten als &CSV exportieren …'), () =>
      download('kennlinie.csv', new Blob([shown.dataCsv()], { type: 'text/csv' })),
    ),
    button(w('&Ergebnisse als CSV exportieren …'), () => {
      const results = shown.resultsCsv();
      if (results) download('ergebnisse.csv', new Blob([results], { type: 'text/csv' }));
      else say(w('Es gibt noch keine Messkurve mit gefundenen Minima.'));
    }),
    button(w('Bild als &SVG exportieren …'), () =>
      download('kennlinie.svg', new Blob([figureSvg()], { type: 'image/svg+xml' })),
    ),
    button(w('Bild als &PNG exportieren …'), () => void svgPng(figureSvg()).then((png) => download('kennlinie.png', png))),
  ];
  const progress = document.createElement('progress');
  progress.max = 1;

  const bar = document.createElement('div');
  bar.className = 'curve-actions';
  bar.append(...sweeps, cancel, clear, load, ...exports, sizes.element, progress, picker);
  const body = document.createElement('div');
  body.className = 'curve-body';
  body.append(canvas, panel.element);
  area.append(bar, body, said);

  const show = (view: CurveView) => {
    // A curve whose name was hidden before is hidden again when it comes.
    for (const curve of view.curves)
      if ((curve.kind === 'swept' || curve.kind === 'measured') && !curve.hidden && hidden.has(curve.name)) {
        shown.setHidden(curve.kind, curve.index ?? -1, true);
        curve.hidden = true;
      }
    plot.draw(view);
    panel.show(view.curves);
    for (const element of sweeps) element.disabled = view.running;
    cancel.disabled = !view.running;
    progress.hidden = !view.running;
    progress.value = view.progress;
    if (view.said) say(view.said);
  };
  api.onVoltageChanged(() => (dirty = true));
  api.onTubeChanged(() => (dirty = true));
  setInterval(() => (dirty = true), RunsEveryMs);
  const refresh = () => {
    if (dirty) {
      dirty = false;
      show(shown.view());
      markMemory('kolvane-page-memory', setting.core.HEAP8.length);
    }
    requestAnimationFrame(refresh);
  };
  requestAnimationFrame(refresh);
  return shown;
}
