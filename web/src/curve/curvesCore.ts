// The curve's part of the core (web/core/CurveBindings.cpp, PageCurves.h).
import type { Experiment } from '../core';
import type { TicksRule } from './scale';

// A figure's size in pixels.
export interface FigureSize {
  width: number;
  height: number;
}

// A panel row in the desktop's words; empty strings where the row has nothing.
export interface PanelRow {
  spacing: string;
  count: string;
  energy: string;
  share: string;
  gas: string;
  places: string[];
  missing: string;
  // Why E_a and λ/L do not hold, where "nicht plausibel" stands for them.
  doubt: string;
}

export interface ShownCurve {
  kind: 'swept' | 'runs' | 'measured' | 'live';
  name: string;
  colour: string;
  volts: Float64Array;
  current: Float64Array;
  row: PanelRow | null;
  // A swept or measured curve's index among those, and whether it is hidden from the plot.
  index?: number;
  hidden?: boolean;
}

export interface CurveView {
  curves: ShownCurve[];
  title: string;
  present: number;
  // The present voltage as the plot's description writes it.
  presentText: string;
  // The tube's highest voltage.
  highest: number;
  measuredAxis: string;
  running: boolean;
  progress: number;
  said: string;
}

// One of the dialog's offers: its text and the value the core takes.
export interface Offer {
  text: string;
  value: number;
}

export interface ReadTable {
  // A file refused: why; a reading again refused: why, with the table kept.
  error?: string;
  columns: { label: string; numeric: boolean }[];
  rows: string[][];
  lines: number;
  // What the user told the table was read with: -1 and 0 for the guess.
  delimiter: number;
  decimal: number;
  // What the dialog offers, given when a file is read.
  delimiters?: Offer[];
  marks?: Offer[];
  factors?: Offer[];
  units?: Offer[];
}

export interface ColumnChoice {
  said?: string;
  voltage?: number;
  current?: number;
  // Every guessed pair's columns, to mark in the table.
  voltages?: number[];
  currents?: number[];
  factor?: number;
  // The factor as the box for one typed takes it.
  factorText?: string;
  // The current's unit and sign as guessed for the columns.
  unit?: number;
  flip?: boolean;
  sweeps?: string[];
  overlay?: boolean;
  // The sweep shown unless another is chosen, -1 for all overlaid.
  chosen?: number;
  // The gas the chosen sweep's minima fit, in words.
  gas?: string;
}

// The page's workers as the sweep queue hands them passes.
export interface PageExecutor {
  run(task: object): void;
  cancel(): void;
}

export interface CurvesListener {
  changed(): void;
  ended(): void;
}

export interface Curves {
  setSweeps(coarseOnly: boolean, stepTenths: number): boolean;
  startCurve(): boolean;
  startFamily(): boolean;
  startTemperatures(): boolean;
  // The oven the user answered where besideOven asks; -1 where it asks nothing.
  startBeside(ovenC: number): boolean;
  // What to ask before "Simulation dazu": the file that does not say its oven, in °C.
  besideOven(): { file: string; proposed: number; lowest: number; highest: number } | null;
  cancel(): void;
  clear(): void;
  running(): boolean;
  outcome(outcome: object): boolean;
  readFile(bytes: Uint8Array, fileName: string): ReadTable;
  // The file read again with a delimiter (-1: the one found) and a decimal
  // mark (0: either); null for none the reader has.
  reread(delimiter: number, decimal: number): ReadTable | null;
  typedFactor(text: string): { value?: number; error?: string };
  setHidden(kind: 'swept' | 'measured', index: number, hidden: boolean): boolean;
  remove(kind: 'swept' | 'measured', index: number): boolean;
  choice(voltage: number, current: number, factor: number, sweep: number): ColumnChoice | null;
  import(voltage: number, current: number, factor: number, unit: number, flipSign: boolean, sweep: number): boolean;
  view(): CurveView;
  dataCsv(): string;
  // The report's figure as SVG text, at the size given (one of figureSizes()).
  figureSvg(width: number, height: number): string;
  // Empty where no measured curve has its minima found.
  resultsCsv(): string;
}

export interface CurvesCore {
  // The instance's WebAssembly memory.
  HEAP8: Int8Array;
  // The figure writer's steps for an axis, which the plot is marked by too.
  axisTicks: TicksRule;
  // The sizes the report's figure is offered at, the default first.
  figureSizes(): FigureSize[];
  Curves: new (
    experiment: Experiment,
    executor: PageExecutor,
    workers: number,
    listener: CurvesListener,
    catalogue: Record<string, Record<string, string>>,
    decimalMark: string,
    groupMark: string,
  ) => Curves;
}
