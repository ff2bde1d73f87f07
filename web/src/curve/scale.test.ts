import { describe, expect, test } from 'vitest';
import { Axis } from './scale';

describe('an axis', () => {
  test('a place and its value go both ways, upside down too', () => {
    const axis = new Axis({ low: 0, high: 30 }, 400, 100);
    expect(axis.place(0)).toBe(400);
    expect(axis.place(30)).toBe(100);
    expect(axis.value(axis.place(12.3))).toBeCloseTo(12.3, 12);
  });
});
