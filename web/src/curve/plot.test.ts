import { describe, expect, test } from 'vitest';
import { CurvePlot } from './plot';
import type { CurveView, ShownCurve } from './curvesCore';
import type { Ticks } from './scale';

// A canvas whose context does nothing but note the texts written and where,
// and each line stroked as its points.
function recordingCanvas(width: number, height: number) {
  const texts: { text: string; x: number; y: number; align: string }[] = [];
  const lines: [number, number][][] = [];
  let path: [number, number][] = [];
  const drawing: Record<string, (...args: never[]) => void> = {
    fillText: (text: string, x: number, y: number) => void texts.push({ text, x, y, align: String(state.textAlign) }),
    beginPath: () => void (path = []),
    moveTo: (x: number, y: number) => void path.push([x, y]),
    lineTo: (x: number, y: number) => void path.push([x, y]),
    stroke: () => void lines.push(path),
  };
  const state: Record<string | symbol, unknown> = {};
  const context = new Proxy(state, {
    get: (target, key) => (typeof key === 'string' && key in drawing ? drawing[key] : key in target ? target[key] : () => {}),
    set: (target, key, value) => {
      target[key] = value;
      return true;
    },
  });
  const attributes = new Map<string, string>();
  const canvas = {
    width,
    height,
    tabIndex: -1,
    setAttribute: (name: string, value: string) => void attributes.set(name, value),
    getAttribute: (name: string) => attributes.get(name) ?? null,
    addEventListener: () => {},
    getContext: () => context,
  } as unknown as HTMLCanvasElement;
  return { canvas, texts, lines };
}

function curve(kind: ShownCurve['kind'], volts: number[], current: number[]): ShownCurve {
  return { kind, name: kind, colour: '#000', volts: Float64Array.from(volts), current: Float64Array.from(current), row: null };
}

function view(curves: ShownCurve[]): CurveView {
  return { curves, title: '', present: 10, presentText: '10', highest: 30, measuredAxis: 'I in nA', running: false, progress: 0, said: '' };
}

const words = { title: 'T', description: (text: string) => text, voltageAxis: 'U', currentAxis: 'I', number: String };

describe('the plot marks its axes by the rule it is given', () => {
  // A rule no 1-2-5 rule would give: sevenths of the range, widened by a third.
  const asked: [number, number, number][] = [];
  const sevenths = (low: number, high: number, wanted: number): Ticks => {
    asked.push([low, high, wanted]);
    const top = high + (high - low) / 3;
    const step = (top - low) / 7;
    return { low, high: top, step, values: Array.from({ length: 8 }, (_, k) => low + k * step) };
  };

  test.each([
    ['a sweep within the tube', [curve('swept', [0, 20], [0, 6])], [[0, 30, 8], [0, 6, 5], [0, 1, 5]]],
    ['a sweep beyond the tube', [curve('swept', [0, 36], [0, 6])], [[0, 36, 8], [0, 6, 5], [0, 1, 5]]],
    ['nothing yet', [], [[0, 30, 8], [0, 1, 5], [0, 1, 5]]],
    ['a measured curve below zero', [curve('measured', [0, 20], [-0.5, 2])], [[0, 30, 8], [0, 1, 5], [-0.5, 2, 5]]],
  ])('%s: the rule is asked for each axis', (_, curves, wanted) => {
    asked.length = 0;
    const { canvas } = recordingCanvas(720, 440);
    new CurvePlot(canvas, words, sevenths, () => {}).draw(view(curves as ShownCurve[]));
    expect(asked).toEqual(wanted);
  });

  test("the ticks written are the rule's, where its range puts them", () => {
    const { canvas, texts } = recordingCanvas(720, 440);
    new CurvePlot(canvas, words, sevenths, () => {}).draw(view([curve('swept', [0, 21], [0, 3])]));
    const volts = sevenths(0, 30, 8);
    const below = texts.filter((text) => text.align === 'center' && text.y > 380 && text.y < 420);
    // From the left margin to the right one, 64 pixels each.
    expect(below.map((text) => [text.text, text.x])).toEqual(
      volts.values.map((value) => [String(value), 64 + (value / volts.high) * (720 - 128)]),
    );
    const current = sevenths(0, 3, 5);
    const left = texts.filter((text) => text.align === 'right' && text.x < 64);
    expect(left.map((text) => text.text)).toEqual(current.values.map(String));
  });
});

describe('a curve of more points than pixels across', () => {
  test("is the line through each pixel column's first point, its top and bottom, and its last", () => {
    // 2,000 points on a plot 592 pixels across: 500 in each of the first four columns.
    const spans = (low: number, high: number): Ticks => ({ low, high, step: high, values: [low, high] });
    const volts: number[] = [];
    const current: number[] = [];
    const columns = [
      { first: 5, low: 2, high: 8, last: 4 },
      { first: 1, low: 1, high: 9, last: 9 },
      { first: 6, low: 3, high: 6, last: 3 },
      { first: 7, low: 7, high: 7, last: 7 },
    ];
    columns.forEach(({ first, low, high, last }, column) => {
      for (let k = 0; k < 500; ++k) {
        volts.push(column);
        current.push(k === 0 ? first : k === 499 ? last : k === 200 ? low : k === 300 ? high : (low + high) / 2);
      }
    });
    const { canvas, lines } = recordingCanvas(720, 440);
    const rule = (low: number, high: number) => (high > 100 ? spans(0, 592) : spans(0, 10));
    const shown = { ...view([curve('swept', volts, current)]), highest: 592 };
    new CurvePlot(canvas, words, rule, () => {}).draw(shown);
    // From the left margin at 64, 10 units of current over 440 - 34 - 44 pixels up from 396.
    const y = (value: number) => 396 - (value / 10) * 362;
    const expected: [number, number][] = [];
    columns.forEach(({ first, low, high, last }, column) => {
      const x = 64 + column;
      // The highest current is the top.
      expected.push([x, y(first)], [x, y(high)], [x, y(low)], [x, y(last)]);
    });
    const traced = lines.find((line) => line.length > 4 && line[0][0] === 64);
    expect(traced).toBeDefined();
    expect(traced?.map(([x, value]) => [x, Number(value.toFixed(9))])).toEqual(
      expected.map(([x, value]) => [x, Number(value.toFixed(9))]),
    );
  });
});
