// The marks a language writes numbers with, as the browser's Intl knows
// them: the decimal mark and the mark between groups of three digits.
export interface NumberMarks {
  decimal: string;
  group: string;
}

export function numberMarks(language: string): NumberMarks {
  const parts = new Intl.NumberFormat(language, { useGrouping: true }).formatToParts(1234567.5);
  return {
    decimal: parts.find((part) => part.type === 'decimal')?.value ?? '.',
    group: parts.find((part) => part.type === 'group')?.value ?? '',
  };
}
