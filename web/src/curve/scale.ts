// Where a plot's values go on its canvas and back; the steps its axes are
// marked at come from the core, the figure writer's rule.
export interface Range {
  low: number;
  high: number;
}

// An axis' range widened to whole steps, and its ticks' values.
export interface Ticks extends Range {
  step: number;
  values: number[];
}

// About `wanted` steps from `low` to `high` (web/core/FigureBindings.cpp).
export type TicksRule = (low: number, high: number, wanted: number) => Ticks;

export class Axis {
  constructor(
    readonly range: Range,
    private readonly from: number,
    private readonly to: number,
  ) {}

  place(value: number): number {
    const { low, high } = this.range;
    return this.from + ((value - low) / (high - low || 1)) * (this.to - this.from);
  }

  value(place: number): number {
    const { low, high } = this.range;
    return low + ((place - this.from) / (this.to - this.from || 1)) * (high - low);
  }
}
