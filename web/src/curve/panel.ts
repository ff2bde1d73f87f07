import type { ShownCurve } from './curvesCore';

export interface PanelWords {
  name: string;
  curve: string;
  spacing: string;
  count: string;
  energy: string;
  share: string;
  none: string;
  hide: string;
}

// Beside the plot, a row for each curve with a panel row, in its colour:
// its name, ΔU, how many falls or minima, E_a and λ/L as the core words
// them; the gas and every place below it. A box hides the curve from the plot.
export class CurvePanel {
  readonly element: HTMLTableElement;
  private readonly body: HTMLTableSectionElement;

  constructor(
    private readonly words: PanelWords,
    private readonly hidden: Set<string>,
    private readonly hiddenChanged: () => void,
  ) {
    this.element = document.createElement('table');
    this.element.className = 'curve-panel';
    this.element.setAttribute('aria-label', words.name);
    const head = this.element.createTHead().insertRow();
    for (const text of ['', words.curve, words.spacing, words.count, words.energy, words.share]) {
      const cell = document.createElement('th');
      cell.textContent = text;
      head.append(cell);
    }
    this.body = this.element.createTBody();
  }

  show(curves: ShownCurve[]): void {
    const rows = curves.filter((curve) => curve.row);
    this.body.replaceChildren();
    if (rows.length === 0) {
      const cell = this.body.insertRow().insertCell();
      cell.colSpan = 6;
      cell.textContent = this.words.none;
      return;
    }
    for (const curve of rows) {
      const row = curve.row!;
      const line = this.body.insertRow();
      line.className = 'curve';
      line.style.color = curve.colour;
      const box = document.createElement('input');
      box.type = 'checkbox';
      box.checked = !this.hidden.has(curve.name);
      box.setAttribute('aria-label', `${this.words.hide}: ${curve.name}`);
      box.addEventListener('change', () => {
        if (box.checked) this.hidden.delete(curve.name);
        else this.hidden.add(curve.name);
        this.hiddenChanged();
      });
      line.insertCell().append(box);
      for (const text of [curve.name, row.spacing || '–', row.count, row.energy || '–', row.share || '–'])
        line.insertCell().textContent = text;
      const below = [row.spacing ? '' : row.missing, row.gas, ...row.places].filter((text) => text);
      if (below.length === 0) continue;
      const details = this.body.insertRow();
      details.className = 'places';
      details.style.color = curve.colour;
      details.insertCell();
      const cell = details.insertCell();
      cell.colSpan = 5;
      cell.textContent = below.join(' · ');
    }
  }
}
