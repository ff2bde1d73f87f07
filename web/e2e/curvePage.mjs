// The one file opened for the curve's tests, with the sweeps as the address
// asks ("#coarse&step=3" as kolvane --curve --coarse --step 3), and what the
// tests read off the curve's area.
import { spawnSync } from 'node:child_process';
import { resolve } from 'node:path';
import { onefile, openPage } from './browser.mjs';

export async function openCurvePage({ hash = '', locale = 'de-DE' } = {}) {
  const opened = await openPage({ locale });
  await opened.page.goto('about:blank');
  await opened.page.goto(onefile + hash);
  await opened.page.getByRole('button', { name: 'Kennlinie aufnehmen', exact: true }).waitFor();
  // The tube runs at 10.0 V beside the curve, as a class would start it.
  await opened.page.getByRole('slider', { name: 'Beschleunigungsspannung' }).fill('100');
  await opened.page.getByRole('button', { name: 'Start', exact: true }).click();
  return opened;
}

// The panel's rows: the curve's kind (swept, runs, measured), name, ΔU,
// count, E_a, λ/L, and the line below each.
export async function panelRows(page) {
  return page.locator('.curve-panel tbody tr.curve').evaluateAll((rows) =>
    rows.map((row) => {
      const cells = [...row.cells].slice(1).map((cell) => cell.textContent);
      const below = row.nextElementSibling?.classList.contains('places') ? row.nextElementSibling.textContent : '';
      return {
        kind: row.dataset.kind,
        name: cells[0],
        spacing: cells[1],
        count: cells[2],
        energy: cells[3],
        share: cells[4],
        below,
      };
    }),
  );
}

export async function sweeping(page) {
  return page.locator('#curve-area progress').evaluate((progress) => !progress.hidden);
}

// Polls `probe` until `done` holds of what it gives, or fails with the last.
export async function until(probe, done, { timeoutMs = 120000, what = 'the condition' } = {}) {
  const end = Date.now() + timeoutMs;
  let seen;
  for (;;) {
    seen = await probe();
    if (done(seen)) return seen;
    if (Date.now() > end) throw new Error(`${what} did not come within ${timeoutMs} ms: ${JSON.stringify(seen)}`);
    await new Promise((later) => setTimeout(later, 250));
  }
}

// A number as the German panel writes it.
export function germanNumber(text) {
  return Number(text.replace(',', '.'));
}

// The desktop program's analysis of a file, from the release build beside
// this one: the voltage of each minimum as it writes them, and the gas.
export function analyze(path) {
  const cli = resolve(process.env.KOLVANE_CLI ?? '../build/release/kolvane');
  const run = spawnSync(cli, ['--analyze', path], { encoding: 'utf8' });
  if (run.error) throw new Error(`${cli}: ${run.error.message} (build the release preset first)`);
  if (run.status !== 0) throw new Error(`${cli} --analyze ${path}: ${run.stderr}`);
  return {
    // "minimum 1: 7.02 V ± 0.05 V"
    minima: [...run.stderr.matchAll(/^minimum (\d+): (.+)$/gm)].map((found) => [Number(found[1]), found[2]]),
    gas: /^gas: (\w+)/m.exec(run.stderr)?.[1],
    csv: run.stdout,
  };
}
