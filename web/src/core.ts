// The core as the WebAssembly module gives it (web/core/*Bindings.cpp).

export interface Reading {
  picoamperes: number;
  uncertainty: number;
}

export interface TubeSettings {
  model: 'simplified' | 'realistic';
  gas: string;
  ovenC: number;
  contactTenths: number;
}

export interface Experiment {
  seed(high: number, low: number): void;
  setVoltage(position: number): boolean;
  setRetarding(position: number): boolean;
  setSpeed(position: number): boolean;
  setTube(tube: TubeSettings): boolean;
  tube(): TubeSettings;
  start(nowMs: number): void;
  stop(): void;
  running(): boolean;
  clearTube(): void;
  // Runs the frames due by nowMs, within budgetMs of wall time; how many.
  advance(nowMs: number, budgetMs: number): number;
  frame(): void;
  // A view of the core's memory: valid until the next call into the core.
  pixels(nowMs: number): Uint8Array;
  reading(): Reading | null;
  framesRun(): number;
  liveElectrons(): number;
  delete(): void;
}

// The texts of words/, in the catalogue's language with its marks for numbers.
export interface Words {
  meter(experiment: Experiment): string;
  zones(experiment: Experiment): string;
  voltage(volts: number): string;
  count(value: number): string;
  pageTexts(): { fullScreen: string; fullScreenDescription: string; endDescription: string; arithmeticNote: string };
  delete(): void;
}

export interface GasInfo {
  name: string;
  oven: boolean;
  standardContactTenths: number;
}

export interface Apparatus {
  highestVoltage: Record<TubeSettings['model'], number>;
  highestRetarding: number;
  standardRetarding: number;
  highestSpeed: number;
  lowestOvenC: number;
  highestOvenC: number;
  standardOvenC: number;
  highestContactTenths: number;
  gases: GasInfo[];
  form: { width: number; height: number };
}

export interface Rect {
  x: number;
  y: number;
  width: number;
  height: number;
}

export interface PanelNeeds {
  allColumns: number;
  firstColumn: number;
  height: number;
  orderPlot: number;
}

export interface PlaceRequest {
  width: number;
  height: number;
  bar: number;
  curveShown: boolean;
  panel?: PanelNeeds;
  aroundChart?: { width: number; height: number };
}

export interface Placement {
  factor: number;
  form: Rect;
  bar: Rect;
  curveShown: boolean;
  curve: Rect;
  chart: Rect;
  panel: Rect;
}

export interface KolvaneCore {
  rasterWidth: number;
  rasterHeight: number;
  profileRows: number;
  Experiment: new (tubeRgba: Uint8Array) => Experiment;
  Words: new (catalogue: Record<string, Record<string, string>>, decimalMark: string, groupMark: string) => Words;
  apparatus(): Apparatus;
  voltsOfPosition(position: number): number;
  // A view of the core's memory: valid until the next call into the core.
  profilePixels(experiment: Experiment): Uint8Array;
  place(request: PlaceRequest): Placement;
}

export type CoreFactory = () => Promise<KolvaneCore>;
