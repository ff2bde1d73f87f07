import { describe, expect, test } from 'vitest';
import { Catalogue } from './catalogue';

const data = { en: { TForm1: { Röhre: 'Tube', Leer: '' } } };

describe('Catalogue', () => {
  test.each([
    [['de-DE', 'en'], 'de', 'Röhre'],
    [['de'], 'de', 'Röhre'],
    [[], 'de', 'Röhre'],
    [['en-GB', 'de'], 'en', 'Tube'],
    [['fr-FR', 'de'], 'en', 'Tube'],
  ])('the languages %j give %s', (languages, language, tube) => {
    const catalogue = Catalogue.forLanguages(data, languages);
    expect(catalogue.language).toBe(language);
    expect(catalogue.tr('TForm1', 'Röhre')).toBe(tube);
  });

  test('keeps the German text where a translation is missing or empty', () => {
    const english = Catalogue.forLanguages(data, ['en']);
    expect(english.tr('TForm1', 'Start')).toBe('Start');
    expect(english.tr('Other', 'Röhre')).toBe('Röhre');
    expect(english.tr('TForm1', 'Leer')).toBe('Leer');
  });
});
