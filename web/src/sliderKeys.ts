// A slider's keys as on the desktop's scroll bars: the arrows by the single
// step, Page Up and Page Down by the page step, Home and End to the ends.
// The new value, or null for a key the slider leaves alone.
export interface SliderSteps {
  min: number;
  max: number;
  single: number;
  page: number;
}

export function steppedValue(key: string, value: number, steps: SliderSteps): number | null {
  const moves: Record<string, number> = {
    ArrowRight: steps.single,
    ArrowUp: steps.single,
    ArrowLeft: -steps.single,
    ArrowDown: -steps.single,
    PageUp: steps.page,
    PageDown: -steps.page,
    Home: -Infinity,
    End: Infinity,
  };
  if (!(key in moves)) return null;
  return Math.min(steps.max, Math.max(steps.min, value + moves[key]));
}
