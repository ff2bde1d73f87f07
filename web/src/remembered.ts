import type { TubeSettings } from './core';

// What the page keeps in the browser's storage between visits. The values
// are taken as stored; the core refuses one out of its range, and then the
// default stands.
export interface Remembered {
  voltage?: number;
  speed?: number;
  retarding?: number;
  tube?: TubeSettings;
  contacts?: Record<string, number>;
  profile?: boolean;
}

export const StorageKey = 'kolvane.tube';

export function recall(storage: Pick<Storage, 'getItem'> | null): Remembered {
  try {
    const value: unknown = JSON.parse(storage?.getItem(StorageKey) ?? '{}');
    return typeof value === 'object' && value !== null && !Array.isArray(value) ? (value as Remembered) : {};
  } catch {
    return {};
  }
}

// A storage that is full or refused (a private window) keeps nothing.
export function remember(storage: Pick<Storage, 'setItem'> | null, values: Remembered): void {
  try {
    storage?.setItem(StorageKey, JSON.stringify(values));
  } catch {
    // nothing kept
  }
}
