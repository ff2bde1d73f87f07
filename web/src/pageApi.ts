// What the rest of the page (the curve beside the tube) may ask of the tube
// page: its experiment, the accelerating voltage, the tube's settings, and
// room for the curve. Everything else of the tube page is its own.
import type { Experiment, PanelNeeds, TubeSettings } from './core';

export interface CurveRoom {
  panel?: PanelNeeds;
  aroundChart?: { width: number; height: number };
}

// What the tube page gives this module once it runs.
export interface TubePage {
  experiment: Experiment;
  setVoltage(volts: number): void;
  showCurve(shown: boolean, room?: CurveRoom): void;
}

type Listener<T> = (value: T) => void;

let page: TubePage | null = null;
let announceReady: (() => void) | null = null;
const ready = new Promise<void>((resolve) => (announceReady = resolve));
const voltageListeners = new Set<Listener<number>>();
const tubeListeners = new Set<Listener<TubeSettings>>();

function running(): TubePage {
  if (!page) throw new Error('the tube page is not running yet: await pageReady()');
  return page;
}

// Resolves once the tube page runs.
export function pageReady(): Promise<void> {
  return ready;
}

export function experiment(): Experiment {
  return running().experiment;
}

// The accelerating voltage in volts; the slider takes the nearest of its
// steps within its range, and the listeners hear it.
export function setVoltage(volts: number): void {
  running().setVoltage(volts);
}

// Each change of the accelerating voltage, in volts; returns the unsubscription.
export function onVoltageChanged(listener: Listener<number>): () => void {
  voltageListeners.add(listener);
  return () => voltageListeners.delete(listener);
}

// Each change of the model, gas, oven or contact potential.
export function onTubeChanged(listener: Listener<TubeSettings>): () => void {
  tubeListeners.add(listener);
  return () => tubeListeners.delete(listener);
}

// Shows or hides <section id="curve-area"> and lays the page out anew: the
// layout rule places the curve beside or below the tube where it finds room.
export function showCurve(shown: boolean, room?: CurveRoom): void {
  running().showCurve(shown, room);
}

// The tube page's side.
export function connectTubePage(tubePage: TubePage): void {
  page = tubePage;
  announceReady?.();
}

export function voltageChanged(volts: number): void {
  for (const listener of voltageListeners) listener(volts);
}

export function tubeChanged(tube: TubeSettings): void {
  for (const listener of tubeListeners) listener(tube);
}

// The same offer as one object, for the parts that take it as such.
export interface PageApi {
  experiment(): Experiment;
  setVoltage(volts: number): void;
  onVoltageChanged(listener: Listener<number>): void;
  onTubeChanged(listener: Listener<TubeSettings>): void;
  showCurve(shown: boolean, room?: CurveRoom): void;
}
export const pageApi: PageApi = { experiment, setVoltage, onVoltageChanged, onTubeChanged, showCurve };
