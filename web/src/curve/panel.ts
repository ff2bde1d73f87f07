import type { Curves, ShownCurve } from './curvesCore';

export interface PanelWords {
  name: string;
  curve: string;
  spacing: string;
  count: string;
  energy: string;
  share: string;
  none: string;
  shown: string;
  remove: string;
}

// Beside the plot, a row for each curve with a panel row, in its colour:
// its name, ΔU, how many falls or minima, E_a and λ/L as the core words
// them (or why they do not hold); the gas and every place below it. A swept
// or measured curve's box shows or hides it on the plot, its button or the
// Delete key on its row removes it.
export class CurvePanel {
  readonly element: HTMLTableElement;
  private readonly body: HTMLTableSectionElement;

  constructor(
    private readonly words: PanelWords,
    private readonly curves: Curves,
    private readonly hiddenChanged: (name: string, hidden: boolean) => void,
  ) {
    this.element = document.createElement('table');
    this.element.className = 'curve-panel';
    this.element.setAttribute('aria-label', words.name);
    const head = this.element.createTHead().insertRow();
    for (const text of ['', words.curve, words.spacing, words.count, words.energy, words.share, '']) {
      const cell = document.createElement('th');
      cell.textContent = text;
      head.append(cell);
    }
    this.body = this.element.createTBody();
  }

  show(curves: ShownCurve[]): void {
    const rows = curves.filter((curve) => curve.row);
    const focused = document.activeElement?.closest('tr.curve')?.getAttribute('data-name');
    this.body.replaceChildren();
    if (rows.length === 0) {
      const cell = this.body.insertRow().insertCell();
      cell.colSpan = 7;
      cell.textContent = this.words.none;
      return;
    }
    for (const curve of rows) {
      const row = curve.row!;
      const line = this.body.insertRow();
      line.className = 'curve';
      line.dataset.name = curve.name;
      line.dataset.kind = curve.kind;
      line.style.color = curve.colour;
      const kind = curve.kind === 'swept' || curve.kind === 'measured' ? curve.kind : null;
      const own = line.insertCell();
      for (const text of [curve.name, row.spacing || '–', row.count, row.energy || '–', row.share || '–'])
        line.insertCell().textContent = text;
      const end = line.insertCell();
      if (kind && curve.index !== undefined) {
        const index = curve.index;
        const box = document.createElement('input');
        box.type = 'checkbox';
        box.checked = !curve.hidden;
        box.setAttribute('aria-label', `${this.words.shown}: ${curve.name}`);
        box.addEventListener('change', () => {
          this.curves.setHidden(kind, index, !box.checked);
          this.hiddenChanged(curve.name, !box.checked);
        });
        own.append(box);
        const remove = document.createElement('button');
        remove.type = 'button';
        remove.textContent = '✕';
        remove.setAttribute('aria-label', `${this.words.remove}: ${curve.name}`);
        remove.addEventListener('click', () => this.curves.remove(kind, index));
        end.append(remove);
        line.tabIndex = 0;
        line.addEventListener('keydown', (event) => {
          if (event.key === 'Delete') this.curves.remove(kind, index);
        });
        if (focused === curve.name) line.focus();
      }
      const below = [row.spacing ? '' : row.missing, row.doubt, row.gas, ...row.places].filter((text) => text);
      if (below.length === 0) continue;
      const details = this.body.insertRow();
      details.className = 'places';
      details.style.color = curve.colour;
      details.insertCell();
      const cell = details.insertCell();
      cell.colSpan = 6;
      cell.textContent = below.join(' · ');
    }
  }
}
