import type { KolvaneCore, Placement, Rect } from './core';
import type { CurveRoom } from './pageApi';

export interface LaidOut {
  form: HTMLElement;
  bar: HTMLElement;
  curve: HTMLElement;
  info: HTMLElement;
}

function put(element: HTMLElement, rect: Rect): void {
  Object.assign(element.style, {
    left: `${rect.x}px`,
    top: `${rect.y}px`,
    width: `${rect.width}px`,
    height: `${rect.height}px`,
  });
}

function setFactor(factor: number): void {
  document.body.style.setProperty('--f', String(factor));
}

// The page's parts where the desktop's layout rule puts them in a window of
// this size, fitted: the form, the bar below it, the curve where it is
// readable. The bar's height at 100 % is what its rows take; rows that keep
// a finger's least height at a small factor take the rule's second word.
export function layOut(core: KolvaneCore, parts: LaidOut, curveShown: boolean, room: CurveRoom = {}): Placement {
  const { clientWidth: width, clientHeight: height } = document.documentElement;
  const place = (bar: number) => core.place({ width, height, bar, curveShown, ...room });
  setFactor(1);
  parts.bar.style.height = 'auto';
  parts.bar.style.width = `${core.apparatus().form.width}px`;
  const designed = parts.bar.scrollHeight;
  let placed = place(designed);
  setFactor(placed.factor);
  parts.bar.style.width = `${placed.bar.width}px`;
  const taken = parts.bar.scrollHeight;
  if (taken > placed.bar.height) placed = place(Math.ceil(taken / placed.factor));
  apply(parts, placed);
  return placed;
}

function apply(parts: LaidOut, placed: Placement): void {
  setFactor(placed.factor);
  put(parts.form, placed.form);
  put(parts.bar, placed.bar);
  // The information sheet covers the form and its bar, as wide as the wider.
  put(parts.info, {
    ...placed.form,
    width: Math.max(placed.form.width, placed.bar.width),
    height: placed.bar.y + placed.bar.height - placed.form.y,
  });
  parts.curve.hidden = !placed.curveShown;
  if (placed.curveShown) put(parts.curve, placed.curve);
}
