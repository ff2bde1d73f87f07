import { describe, expect, test } from 'vitest';
import { rememberHidden, rememberedHidden } from './remembered';

function storage(): Storage {
  const items = new Map<string, string>();
  return {
    getItem: (key: string) => items.get(key) ?? null,
    setItem: (key: string, value: string) => void items.set(key, value),
  } as Storage;
}

describe('the hidden curves remembered', () => {
  test('come back as they were hidden', () => {
    const kept = storage();
    rememberHidden(kept, new Set(['U_G = 0,0 V', 'Messung (Datei)']));
    expect(rememberedHidden(kept)).toEqual(new Set(['U_G = 0,0 V', 'Messung (Datei)']));
  });

  test.each([['not json'], ['{"a":1}'], ['[1,2]'], ['null']])('none from a stored %s', (stored) => {
    const kept = storage();
    kept.setItem('kolvane.curve.hidden', stored);
    expect(rememberedHidden(kept)).toEqual(new Set());
  });
});
