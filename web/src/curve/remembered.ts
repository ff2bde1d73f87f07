// The curve's choices kept in the browser's storage: the curves hidden from
// the plot, by name, and the figure's size. What is stored in another shape
// is not taken.
import type { FigureSize } from './curvesCore';

const Key = 'kolvane.curve.hidden';
const SizeKey = 'kolvane.curve.figureSize';

export function rememberedHidden(storage: Storage): Set<string> {
  try {
    const stored: unknown = JSON.parse(storage.getItem(Key) ?? '[]');
    if (Array.isArray(stored) && stored.every((name) => typeof name === 'string')) return new Set(stored);
  } catch {
    // Not ours, or spoiled: none hidden.
  }
  return new Set();
}

export function rememberHidden(storage: Storage, hidden: Set<string>): void {
  try {
    storage.setItem(Key, JSON.stringify([...hidden]));
  } catch {
    // Storage full or refused: the choice holds for this visit.
  }
}

// The size stored if it is one of `offered`, else the first of them.
export function rememberedSize(storage: Storage, offered: FigureSize[]): FigureSize {
  try {
    const stored: unknown = JSON.parse(storage.getItem(SizeKey) ?? 'null');
    const found = offered.find(
      (size) =>
        typeof stored === 'object' &&
        stored !== null &&
        (stored as FigureSize).width === size.width &&
        (stored as FigureSize).height === size.height,
    );
    if (found) return found;
  } catch {
    // Not ours, or spoiled: the default.
  }
  return offered[0];
}

export function rememberSize(storage: Storage, size: FigureSize): void {
  try {
    storage.setItem(SizeKey, JSON.stringify({ width: size.width, height: size.height }));
  } catch {
    // Storage full or refused: the choice holds for this visit.
  }
}
