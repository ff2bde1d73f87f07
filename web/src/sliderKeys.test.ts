import { expect, test } from 'vitest';
import { steppedValue } from './sliderKeys';

const voltage = { min: 0, max: 300, single: 1, page: 10 };

test.each([
  ['ArrowRight', 100, 101],
  ['ArrowUp', 100, 101],
  ['ArrowLeft', 100, 99],
  ['ArrowDown', 0, 0],
  ['PageUp', 100, 110],
  ['PageUp', 295, 300],
  ['PageDown', 5, 0],
  ['Home', 123, 0],
  ['End', 123, 300],
  ['a', 123, null],
  ['Tab', 123, null],
])('%s at %d gives %s', (key, value, expected) => {
  expect(steppedValue(key, value, voltage)).toBe(expected);
});
