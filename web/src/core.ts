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

export interface KolvaneCore {
  rasterWidth: number;
  rasterHeight: number;
  Experiment: new (tubeRgba: Uint8Array) => Experiment;
}

export type CoreFactory = () => Promise<KolvaneCore>;
