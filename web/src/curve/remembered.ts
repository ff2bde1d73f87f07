// The curve's choices kept in the browser's storage: the curves hidden from
// the plot, by name. What is stored in another shape is not taken.
const Key = 'kolvane.curve.hidden';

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
