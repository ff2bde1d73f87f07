import type { Experiment } from './core';

export type Schedule = (tick: (nowMs: number) => void) => void;
export type Draw = (rgba: Uint8Array) => void;

// The share of a refresh the frames may take: the rest draws and answers
// input, at 60 Hz too.
export const FrameBudgetMs = 10;

// The run drawn at the display's refresh: each refresh first runs the frames
// due by then at the desktop's pace, then draws what the tube shows. The
// core decides how many frames are due and what the pixels are.
export function animate(experiment: Experiment, draw: Draw, schedule: Schedule): void {
  const tick = (nowMs: number) => {
    experiment.advance(nowMs, FrameBudgetMs);
    draw(experiment.pixels(nowMs));
    schedule(tick);
  };
  schedule(tick);
}
