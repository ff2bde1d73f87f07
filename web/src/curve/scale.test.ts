import { describe, expect, test } from 'vitest';
import { Axis, niceStep, rangeUpTo, ticks } from './scale';

describe('the axes', () => {
  test.each([
    [{ low: 0, high: 30 }, 6, 5],
    [{ low: 0, high: 80 }, 6, 20],
    [{ low: 0, high: 0.7 }, 5, 0.2],
    [{ low: 0, high: 1200 }, 5, 500],
    [{ low: 0, high: 0 }, 5, 1],
  ])('%j in about %i steps goes by %d', (range, count, step) => {
    expect(niceStep(range, count)).toBeCloseTo(step, 12);
  });

  test('marks whole steps across the range, ends included', () => {
    expect(ticks({ low: 0, high: 30 }, 6)).toEqual([0, 5, 10, 15, 20, 25, 30]);
    expect(ticks({ low: 0, high: 0.6 }, 3)).toEqual([0, 0.2, 0.4, 0.6]);
  });

  test('reaches a whole step above the highest value, never below the least', () => {
    expect(rangeUpTo([3.2, 41.7, Number.NaN], 30)).toEqual({ low: 0, high: 50 });
    expect(rangeUpTo([], 30)).toEqual({ low: 0, high: 30 });
  });

  test('a place and its value go both ways, upside down too', () => {
    const axis = new Axis({ low: 0, high: 30 }, 400, 100);
    expect(axis.place(0)).toBe(400);
    expect(axis.place(30)).toBe(100);
    expect(axis.value(axis.place(12.3))).toBeCloseTo(12.3, 12);
  });
});
