import type { Catalogue } from './catalogue';
import type { Apparatus, TubeSettings, Words } from './core';

// The German words the catalogue translates the models and gases from.
const ModelWords: Record<TubeSettings['model'], string> = { simplified: 'vereinfacht', realistic: 'realistisch' };
const GasWords: Record<string, string> = { mercury: 'Quecksilber', neon: 'Neon', argon: 'Argon' };

export interface TubeElements {
  model: HTMLSelectElement;
  gas: HTMLSelectElement;
  oven: HTMLSelectElement;
  contact: HTMLSelectElement;
}

function fill(select: HTMLSelectElement, options: [string, string][]): void {
  select.replaceChildren(...options.map(([value, text]) => new Option(text, value)));
}

// "Modell", "Gas", "Ofen" and "Kontakt", as the desktop's bar has them: the
// gas, the oven and the contact potential only in the realistic model, the
// oven only for a gas that has one; each gas keeps its own contact potential.
export class TubeControls {
  private contacts: Record<string, number> = {};

  constructor(
    private readonly apparatus: Apparatus,
    private readonly elements: TubeElements,
    catalogue: Catalogue,
    words: Words,
    changed: (tube: TubeSettings, newTube: boolean) => void,
  ) {
    const { model, gas, oven, contact } = elements;
    fill(model, (['simplified', 'realistic'] as const).map((name) => [name, catalogue.tr('TubeWords', ModelWords[name])]));
    fill(gas, apparatus.gases.map((row) => [row.name, catalogue.tr('TubeWords', GasWords[row.name] ?? row.name)]));
    const degrees: [string, string][] = [];
    for (let c = apparatus.lowestOvenC; c <= apparatus.highestOvenC; ++c) degrees.push([String(c), `${words.count(c)} °C`]);
    fill(oven, degrees);
    const tenths: [string, string][] = [];
    for (let t = 0; t <= apparatus.highestContactTenths; ++t) tenths.push([String(t), words.voltage(t / 10)]);
    fill(contact, tenths);
    for (const row of apparatus.gases) this.contacts[row.name] = row.standardContactTenths;

    model.addEventListener('change', () => this.changed(changed, true));
    gas.addEventListener('change', () => {
      contact.value = String(this.contacts[gas.value]);
      this.changed(changed, true);
    });
    oven.addEventListener('change', () => this.changed(changed, false));
    contact.addEventListener('change', () => {
      this.contacts[gas.value] = Number(contact.value);
      this.changed(changed, false);
    });
  }

  show(tube: TubeSettings, contacts: Record<string, number> = {}): void {
    for (const row of this.apparatus.gases) {
      const kept = contacts[row.name];
      if (Number.isInteger(kept) && kept >= 0 && kept <= this.apparatus.highestContactTenths) this.contacts[row.name] = kept;
    }
    this.contacts[tube.gas] = tube.contactTenths;
    this.elements.model.value = tube.model;
    this.elements.gas.value = tube.gas;
    this.elements.oven.value = String(tube.ovenC);
    this.elements.contact.value = String(tube.contactTenths);
    this.enable();
  }

  tube(): TubeSettings {
    const { model, gas, oven } = this.elements;
    return {
      model: model.value === 'realistic' ? 'realistic' : 'simplified',
      gas: gas.value,
      ovenC: Number(oven.value),
      contactTenths: this.contacts[gas.value],
    };
  }

  contactsByGas(): Record<string, number> {
    return { ...this.contacts };
  }

  private enable(): void {
    const tube = this.tube();
    const realistic = tube.model === 'realistic';
    this.elements.gas.disabled = !realistic;
    this.elements.oven.disabled = !(realistic && this.apparatus.gases.find((row) => row.name === tube.gas)?.oven);
    this.elements.contact.disabled = !realistic;
  }

  private changed(changed: (tube: TubeSettings, newTube: boolean) => void, newTube: boolean): void {
    this.enable();
    changed(this.tube(), newTube);
  }
}
