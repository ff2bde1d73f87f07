import { Axis, type Range, type Ticks, type TicksRule } from './scale';
import type { CurveView, ShownCurve } from './curvesCore';

export interface PlotWords {
  title: string;
  // What the plot is said to show, at the voltage given as text.
  description: (presentText: string) => string;
  voltageAxis: string;
  currentAxis: string;
  number: (value: number) => string;
}

// The lowest and highest values of the curves' arrays, NaN left out; none
// where there are none or one is infinite.
function span(curves: ShownCurve[], values: (curve: ShownCurve) => Float64Array): Range | null {
  let low = Number.POSITIVE_INFINITY;
  let high = Number.NEGATIVE_INFINITY;
  for (const curve of curves) {
    const array = values(curve);
    for (let k = 0; k < array.length; ++k) {
      const value = array[k];
      if (value < low) low = value;
      if (value > high) high = value;
    }
  }
  return Number.isFinite(low) && Number.isFinite(high) ? { low, high } : null;
}

// A pixel column's line: down or up through its lowest and highest point to its last.
function columnTo(context: CanvasRenderingContext2D, column: number, low: number, high: number, last: number): void {
  context.lineTo(column, low);
  context.lineTo(column, high);
  context.lineTo(column, last);
}

const Margin = { left: 64, right: 64, top: 34, bottom: 44 };
// The slider's step: what an arrow key moves the voltage by.
const VoltageStep = 0.1;

// The curve on a canvas: every shown curve's points, simulated ones against
// the current in pA on the left, measured ones against their own axis on the
// right, the present voltage as a line. A click or drag on it and the arrow
// keys ask for another voltage.
export class CurvePlot {
  private view: CurveView | null = null;
  private x = new Axis({ low: 0, high: 30 }, 0, 1);
  private xTicks: Ticks = { low: 0, high: 30, step: 5, values: [] };
  private highestVolts = 30;
  private present = 0;

  constructor(
    readonly canvas: HTMLCanvasElement,
    private readonly words: PlotWords,
    private readonly ticks: TicksRule,
    private readonly setVoltage: (volts: number) => void,
  ) {
    canvas.tabIndex = 0;
    canvas.setAttribute('role', 'img');
    canvas.setAttribute('aria-label', words.title);
    const follow = (event: PointerEvent) => {
      const box = canvas.getBoundingClientRect();
      const volts = this.x.value(((event.clientX - box.left) * canvas.width) / box.width);
      this.setVoltage(Math.min(this.highestVolts, Math.max(0, volts)));
    };
    canvas.addEventListener('pointerdown', (event) => {
      canvas.setPointerCapture(event.pointerId);
      follow(event);
    });
    canvas.addEventListener('pointermove', (event) => {
      if (canvas.hasPointerCapture(event.pointerId)) follow(event);
    });
    canvas.addEventListener('keydown', (event) => {
      const by = { ArrowLeft: -1, ArrowDown: -1, ArrowRight: 1, ArrowUp: 1 }[event.key];
      if (!by || !this.view) return;
      event.preventDefault();
      // From the voltage asked for last: keys come faster than refreshes.
      this.present = Math.min(this.highestVolts, Math.max(0, this.present + by * VoltageStep));
      this.setVoltage(this.present);
    });
  }

  draw(view: CurveView): void {
    this.view = view;
    this.present = view.present;
    this.highestVolts = view.highest;
    const description = this.words.description(view.presentText);
    if (this.canvas.getAttribute('aria-description') !== description)
      this.canvas.setAttribute('aria-description', description);
    const context = this.canvas.getContext('2d');
    if (!context) return;
    const { width, height } = this.canvas;
    context.clearRect(0, 0, width, height);
    const shown = view.curves.filter((curve) => !curve.hidden);
    const simulated = shown.filter((curve) => curve.kind !== 'measured');
    const measured = shown.filter((curve) => curve.kind === 'measured');
    this.xTicks = this.axisTicks(span(shown, (curve) => curve.volts), this.highestVolts, 8);
    this.x = new Axis(this.xTicks, Margin.left, width - Margin.right);
    const yTicks = this.axisTicks(span(simulated, (curve) => curve.current), 0, 5);
    const y = new Axis(yTicks, height - Margin.bottom, Margin.top);
    const yMeasuredTicks = this.axisTicks(span(measured, (curve) => curve.current), 0, 5);
    const yMeasured = new Axis(yMeasuredTicks, height - Margin.bottom, Margin.top);

    const measuredSide = measured.length > 0 ? { axis: yMeasured, ticks: yMeasuredTicks } : null;
    this.drawAxes(context, { axis: y, ticks: yTicks }, measuredSide, view);
    context.save();
    context.beginPath();
    context.rect(Margin.left, Margin.top, width - Margin.left - Margin.right, height - Margin.top - Margin.bottom);
    context.clip();
    for (const curve of shown) this.drawCurve(context, curve, curve.kind === 'measured' ? yMeasured : y);
    const present = this.x.place(view.present);
    context.strokeStyle = '#e61414';
    context.setLineDash([4, 4]);
    context.beginPath();
    context.moveTo(present, Margin.top);
    context.lineTo(present, height - Margin.bottom);
    context.stroke();
    context.restore();
  }

  // From zero, or the lowest value below it, to the highest value and at
  // least `least`, in whole steps; a unit where all is one value.
  private axisTicks(found: Range | null, least: number, wanted: number): Ticks {
    const low = Math.min(0, found?.low ?? 0);
    const high = Math.max(least, found?.high ?? least);
    return this.ticks(low, high > low ? high : low + 1, wanted);
  }

  private drawCurve(context: CanvasRenderingContext2D, curve: ShownCurve, y: Axis): void {
    const n = curve.volts.length;
    const columns = this.canvas.width;
    context.strokeStyle = curve.colour;
    context.fillStyle = curve.colour;
    context.setLineDash([]);
    context.lineWidth = 1.5;
    if (curve.kind === 'swept' || curve.kind === 'measured') {
      context.beginPath();
      if (n > 2 * columns) this.traceDense(context, curve, y);
      else
        for (let k = 0; k < n; ++k) {
          const px = this.x.place(curve.volts[k]);
          const py = y.place(curve.current[k]);
          if (k === 0) context.moveTo(px, py);
          else context.lineTo(px, py);
        }
      context.stroke();
    }
    // Marks closer than a pixel would only thicken the line.
    if (curve.kind === 'measured' || (curve.kind === 'swept' && n > columns)) return;
    const size = curve.kind === 'live' ? 7 : 3;
    for (let k = 0; k < n; ++k) {
      const px = this.x.place(curve.volts[k]);
      const py = y.place(curve.current[k]);
      context.fillRect(px - size / 2, py - size / 2, size, size);
    }
  }

  // A curve of more points than pixels across, as the line through each
  // pixel column's first, lowest, highest and last point: what the whole
  // line would cover, in a few thousand segments.
  private traceDense(context: CanvasRenderingContext2D, curve: ShownCurve, y: Axis): void {
    // Plain locals, no closure over them: this loop meets every point.
    const { volts, current } = curve;
    let column = Number.NaN;
    let low = 0;
    let high = 0;
    let last = 0;
    for (let k = 0; k < volts.length; ++k) {
      const px = Math.round(this.x.place(volts[k]));
      const py = y.place(current[k]);
      if (px !== column) {
        if (Number.isNaN(column)) context.moveTo(px, py);
        else {
          columnTo(context, column, low, high, last);
          context.lineTo(px, py);
        }
        column = px;
        low = high = py;
      } else if (py < low) low = py;
      else if (py > high) high = py;
      last = py;
    }
    if (!Number.isNaN(column)) columnTo(context, column, low, high, last);
  }

  private drawAxes(
    context: CanvasRenderingContext2D,
    y: { axis: Axis; ticks: Ticks },
    yMeasured: { axis: Axis; ticks: Ticks } | null,
    view: CurveView,
  ): void {
    const { width, height } = this.canvas;
    const bottom = height - Margin.bottom;
    context.fillStyle = '#000';
    context.strokeStyle = '#999';
    context.lineWidth = 1;
    context.setLineDash([]);
    context.font = '13px sans-serif';
    context.textAlign = 'center';
    context.textBaseline = 'top';
    for (const volts of this.xTicks.values) {
      const px = this.x.place(volts);
      context.beginPath();
      context.moveTo(px, bottom);
      context.lineTo(px, bottom + 5);
      context.stroke();
      context.fillText(this.words.number(volts), px, bottom + 7);
    }
    context.fillText(this.words.voltageAxis, (Margin.left + width - Margin.right) / 2, bottom + 24);
    context.textBaseline = 'middle';
    const side = ({ axis, ticks }: { axis: Axis; ticks: Ticks }, at: number, align: CanvasTextAlign, by: number) => {
      context.textAlign = align;
      for (const value of ticks.values) {
        const py = axis.place(value);
        context.beginPath();
        context.moveTo(at, py);
        context.lineTo(at + by, py);
        context.stroke();
        context.fillText(this.words.number(value), at + 2 * by, py);
      }
    };
    context.strokeRect(Margin.left, Margin.top, width - Margin.left - Margin.right, bottom - Margin.top);
    side(y, Margin.left, 'right', -4);
    if (yMeasured) side(yMeasured, width - Margin.right, 'left', 4);
    context.textAlign = 'left';
    context.textBaseline = 'bottom';
    context.fillText(this.words.currentAxis, 4, Margin.top - 6);
    if (yMeasured) {
      context.textAlign = 'right';
      context.fillText(view.measuredAxis, width - 4, Margin.top - 6);
    }
    context.textAlign = 'center';
    context.font = 'bold 15px sans-serif';
    context.textBaseline = 'top';
    const title = view.title ? `${this.words.title} (${view.title})` : this.words.title;
    context.fillText(title, width / 2, 2);
  }
}
