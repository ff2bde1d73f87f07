import { describe, expect, test } from 'vitest';
import { rememberHidden, rememberSize, rememberedHidden, rememberedSize } from './remembered';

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

describe("the figure's size remembered", () => {
  const offered = [
    { width: 1600, height: 1000 },
    { width: 2480, height: 1748 },
  ];

  test('comes back as one of those offered, the default where none was chosen', () => {
    const kept = storage();
    expect(rememberedSize(kept, offered)).toBe(offered[0]);
    rememberSize(kept, offered[1]);
    expect(rememberedSize(kept, offered)).toBe(offered[1]);
  });

  test.each([['not json'], ['null'], ['[2480,1748]'], ['{"width":2480}'], ['{"width":800,"height":600}']])(
    'the default from a stored %s',
    (stored) => {
      const kept = storage();
      kept.setItem('kolvane.curve.figureSize', stored);
      expect(rememberedSize(kept, offered)).toBe(offered[0]);
    },
  );
});
