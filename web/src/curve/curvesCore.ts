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

export interface ReadTable {
  error?: string;
  columns: { label: string; numeric: boolean }[];
  rows: string[][];
  lines: number;
  delimiter: number;
  decimal: number;
}

export interface ColumnChoice {
  said?: string;
  voltage?: number;
  current?: number;
  factor?: number;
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
  startBeside(): boolean;
  cancel(): void;
  clear(): void;
  running(): boolean;
  outcome(outcome: object): boolean;
  readFile(bytes: Uint8Array, fileName: string): ReadTable;
  setHidden(kind: 'swept' | 'measured', index: number, hidden: boolean): boolean;
  remove(kind: 'swept' | 'measured', index: number): boolean;
  choice(voltage: number, current: number, factor: number, sweep: number): ColumnChoice | null;
  import(voltage: number, current: number, factor: number, sweep: number): boolean;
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
