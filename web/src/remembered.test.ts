import { expect, test } from 'vitest';
import { recall, remember, StorageKey } from './remembered';

const holding = (text: string | null) => ({ getItem: (key: string) => (key === StorageKey ? text : null) });

test.each([
  ['nothing kept', holding(null), {}],
  ['no storage', null, {}],
  ['not JSON', holding('{voltage'), {}],
  ['an array', holding('[1, 2]'), {}],
  ['a number', holding('5'), {}],
  ['the values', holding('{"voltage": 123, "speed": 7}'), { voltage: 123, speed: 7 }],
])('recall of %s', (_, storage, expected) => {
  expect(recall(storage)).toEqual(expected);
});

test('a refused storage keeps nothing and says nothing', () => {
  const refusing = {
    setItem: () => {
      throw new DOMException('full', 'QuotaExceededError');
    },
  };
  expect(() => remember(refusing, { voltage: 1 })).not.toThrow();
  const kept = new Map<string, string>();
  remember({ setItem: (key, value) => void kept.set(key, value) }, { voltage: 1 });
  expect(JSON.parse(kept.get(StorageKey) ?? '')).toEqual({ voltage: 1 });
});
