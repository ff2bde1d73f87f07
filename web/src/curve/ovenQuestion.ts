import { fill, plain, type Tr } from '../labfile/importDialog';

export interface OvenAsked {
  file: string;
  proposed: number;
  lowest: number;
  highest: number;
}

// The desktop's question before "Simulation dazu" beside a file that does
// not say its oven: the oven the simulation runs at, the usual one proposed;
// "Simulieren" answers with it, "Abbrechen" with nothing.
export function askOven(asked: OvenAsked, tr: Tr, answered: (celsius: number) => void): HTMLDialogElement {
  const t = (source: string) => plain(tr('OvenQuestion', source));
  const dialog = document.createElement('dialog');
  dialog.className = 'oven';
  dialog.setAttribute('aria-label', t('Simulation zur Messung'));
  const heading = document.createElement('h2');
  heading.textContent = t('Simulation zur Messung');
  const said = document.createElement('p');
  said.textContent = fill(t('%1 sagt nicht, bei welcher Ofentemperatur gemessen wurde.'), asked.file);
  const oven = document.createElement('select');
  for (let celsius = asked.lowest; celsius <= asked.highest; ++celsius)
    oven.add(new Option(`${celsius} °C`, String(celsius), false, celsius === asked.proposed));
  const label = document.createElement('label');
  label.append(document.createTextNode(t('Die Simulation läuft bei &Ofentemperatur:')), oven);
  const simulate = document.createElement('button');
  simulate.textContent = t('&Simulieren');
  const cancel = document.createElement('button');
  cancel.textContent = plain(tr('ImportDialog', 'Abbrechen'));
  simulate.addEventListener('click', () => {
    dialog.close();
    answered(Number(oven.value));
  });
  cancel.addEventListener('click', () => dialog.close());
  dialog.addEventListener('close', () => dialog.remove());
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  buttons.append(simulate, cancel);
  dialog.append(heading, said, label, buttons);
  document.body.append(dialog);
  dialog.showModal();
  return dialog;
}
