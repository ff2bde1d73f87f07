// The desktop's catalogue as the one file carries it: for each language, by
// context, the German source text to its translation.
export type CatalogueData = Record<string, Record<string, Record<string, string>>>;

export class Catalogue {
  constructor(
    private readonly data: CatalogueData,
    readonly language: string,
  ) {}

  // German unless the browser's first language is another one with a
  // catalogue; then that one, English for any other.
  static forLanguages(data: CatalogueData, languages: readonly string[]): Catalogue {
    const first = (languages[0] ?? 'de').toLowerCase().split('-')[0];
    if (first === 'de') return new Catalogue(data, 'de');
    return new Catalogue(data, first in data ? first : 'en');
  }

  // The text in the catalogue's language; the German source where there is none.
  tr(context: string, source: string): string {
    return this.data[this.language]?.[context]?.[source] || source;
  }
}
