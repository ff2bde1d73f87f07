import { expect, test } from 'vitest';
import { animate, FrameBudgetMs } from './animation';
import type { Experiment } from './core';

// Each refresh runs the frames due at its time, then draws what the core
// shows after them, and asks for the next refresh.
test('each refresh advances the core to its time, then draws its pixels', () => {
  const calls: string[] = [];
  const experiment = {
    advance: (now: number, budget: number) => (calls.push(`advance ${now} within ${budget}`), 1),
    pixels: (now: number) => (calls.push(`pixels ${now}`), new Uint8Array([now])),
  } as unknown as Experiment;
  const drawn: number[] = [];
  let next: ((now: number) => void) | undefined;
  animate(experiment, (rgba) => drawn.push(rgba[0]), (tick) => (next = tick));
  expect(calls).toEqual([]);
  next?.(16);
  next?.(33);
  const within = `within ${FrameBudgetMs}`;
  expect(calls).toEqual([`advance 16 ${within}`, 'pixels 16', `advance 33 ${within}`, 'pixels 33']);
  expect(drawn).toEqual([16, 33]);
});
