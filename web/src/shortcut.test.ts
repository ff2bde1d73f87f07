import { describe, expect, test } from 'vitest';
import { altShortcuts, caption } from './shortcut';

describe('caption', () => {
  test.each([
    ['M&odell', 'Modell', 'o'],
    ['&Gas', 'Gas', 'g'],
    ['Excitation &profile', 'Excitation profile', 'p'],
    ['Start', 'Start', null],
    ['A && B', 'A & B', null],
    ['&&&Ja', '&Ja', 'j'],
    ['Ende&', 'Ende&', null],
  ])('%s shows %s and is reached by Alt+%s', (marked, text, key) => {
    expect(caption(marked)).toEqual({ text, key });
  });
});

describe('altShortcuts', () => {
  // Node has no KeyboardEvent: an event with its fields.
  const press = (init: Partial<KeyboardEvent>) => {
    const target = new EventTarget();
    const done: string[] = [];
    altShortcuts(target, new Map([['o', () => done.push('o')]]));
    const event = Object.assign(new Event('keydown', { cancelable: true }), { key: '', code: '', ...init });
    target.dispatchEvent(event);
    return { done, prevented: event.defaultPrevented };
  };

  test('Alt with the letter acts and keeps the key from the browser', () => {
    expect(press({ altKey: true, code: 'KeyO', key: 'ø' })).toEqual({ done: ['o'], prevented: true });
  });

  test.each([
    [{ code: 'KeyO', key: 'o' }],
    [{ altKey: true, ctrlKey: true, code: 'KeyO', key: 'o' }],
    [{ altKey: true, shiftKey: true, code: 'KeyO', key: 'O' }],
    [{ altKey: true, code: 'KeyX', key: 'x' }],
  ])('%j is left to the browser', (init) => {
    expect(press(init)).toEqual({ done: [], prevented: false });
  });
});
