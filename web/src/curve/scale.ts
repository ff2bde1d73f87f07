// Where a plot's values go on its canvas and back, and the steps its axes
// are marked at: 1, 2 or 5 times a power of ten, about `count` of them.
export interface Range {
  low: number;
  high: number;
}

export function niceStep(range: Range, count: number): number {
  const raw = (range.high - range.low) / Math.max(1, count);
  if (!(raw > 0) || !Number.isFinite(raw)) return 1;
  const power = 10 ** Math.floor(Math.log10(raw));
  const multiple = [1, 2, 5, 10].find((m) => m * power >= raw) ?? 10;
  return multiple * power;
}

export function ticks(range: Range, count: number): number[] {
  const step = niceStep(range, count);
  const first = Math.ceil(range.low / step - 1e-9);
  const found: number[] = [];
  for (let k = first; k * step <= range.high + step * 1e-9; ++k) found.push(Number((k * step).toPrecision(12)));
  return found;
}

// The range from zero to a little above the highest value, a whole step.
export function rangeUpTo(values: Iterable<number>, least: number): Range {
  let high = least;
  for (const value of values) if (Number.isFinite(value) && value > high) high = value;
  const step = niceStep({ low: 0, high }, 5);
  return { low: 0, high: Math.ceil(high / step) * step };
}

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
