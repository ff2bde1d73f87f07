import type { Catalogue } from './catalogue';
import type { Words } from './core';
import { element } from './dom';
import { caption } from './shortcut';

// The page's parts named and captioned from the catalogue in the page's
// language, with the desktop's names for screen readers; the Alt letters
// the captions mark, each to what it reaches (the tube's settings focused,
// the profile shown or hidden by `toggleProfile`).
export function nameParts(
  catalogue: Catalogue,
  words: Words,
  picture: (name: string) => string,
  toggleProfile: () => void,
): Map<string, () => void> {
  const tr = (context: string, source: string) => catalogue.tr(context, source);
  const tube = element('PaintBox1');
  const [start, stop, infoButton, back, end] = ['Button1', 'Button4', 'Button3', 'Button5', 'Button2'].map((id) => element(id));
  const voltage = element('ScrollBar1');
  const readout = element('Edit2');
  const speed = element('ScrollBar2');
  const retarding = element('retardingSlider');
  const meter = element('meter');
  const profile = element('excitationProfile');
  const fullScreen = element('fullScreen');
  const info = element('info');
  const profileButton = element('profileButton');
  const image = (id: string) => element<HTMLImageElement>(id);
  image('Image1').src = picture('apparatus.bmp');
  image('Image1').alt = tr('TForm1', 'Versuchsaufbau');
  image('Image2').src = picture('credit.bmp');
  image('Image2').alt = tr('TForm1', 'Urheber');
  tube.setAttribute('aria-label', tr('TForm1', 'Röhre'));
  tube.setAttribute('aria-description', tr('TForm1', 'Zeigt die Bewegung der Elektronen und die Anregungsblitze im Inneren der Röhre'));
  const named = (control: HTMLElement, context: string, name: string, description?: string) => {
    control.setAttribute('aria-label', tr(context, name));
    if (description) control.setAttribute('aria-description', tr(context, description));
  };
  for (const [button, text, description] of [
    [start, 'Start', 'Startet die Simulation neu mit 50 Elektronen'],
    [stop, 'Stopp', 'Hält die laufende Simulation an'],
    [infoButton, 'INFO', 'Zeigt Erläuterungen zur Simulation'],
    [back, 'Zurück', 'Schließt die Erläuterungen und kehrt zum Versuch zurück'],
  ] as const) {
    button.textContent = tr('TForm1', text);
    button.setAttribute('aria-description', tr('TForm1', description));
  }
  named(voltage, 'TForm1', 'Beschleunigungsspannung');
  named(readout, 'TForm1', 'Anzeige der Beschleunigungsspannung', 'Zeigt die eingestellte Beschleunigungsspannung in Volt');
  named(speed, 'TForm1', 'Simulationsgeschwindigkeit', 'Stellt die Geschwindigkeit der Simulation von 1 bis 400 ein');
  element('Label1').textContent = tr('TForm1', 'Simulationsgeschwindigkeit');
  named(retarding, 'RetardingSlider', 'Bremsspannung', 'Bremsspannung, 0 bis 3 V');
  element('retardingCaption').textContent = tr('RetardingSlider', 'Bremsspannung');
  element('meterCaption').textContent = tr('InstrumentBar', 'Kollektorstrom:');
  meter.setAttribute('aria-label', tr('InstrumentBar', 'Kollektorstrom'));
  profile.setAttribute('aria-label', tr('ProfileStrip', 'Anregungsprofil'));
  const texts = words.pageTexts();
  fullScreen.textContent = texts.fullScreen;
  fullScreen.setAttribute('aria-description', texts.fullScreenDescription);
  end.textContent = tr('TForm1', 'Ende');
  end.setAttribute('aria-description', texts.endDescription);
  element('arithmeticNote').textContent = texts.arithmeticNote;
  info.setAttribute('aria-label', tr('TForm1', 'Erläuterungen zur Simulation'));

  const shortcuts = new Map<string, () => void>();
  const captioned = (label: HTMLElement, marked: string, act: () => void) => {
    const { text, key } = caption(marked);
    label.textContent = text;
    if (!key) return;
    shortcuts.set(key, act);
    label.title = `Alt+${key.toUpperCase()}`;
  };
  named(element('tubeModel'), 'TubeControls', 'Modell');
  named(element('tubeGas'), 'TubeControls', 'Gas', 'Füllung der Röhre im realistischen Modell');
  named(element('tubeOven'), 'TubeControls', 'Ofentemperatur');
  named(element('tubeContact'), 'TubeControls', 'Kontaktspannung', 'Kontaktspannung zwischen Kathode und Anode, 0,0 bis 5,0 V');
  for (const label of document.querySelectorAll<HTMLLabelElement>('#tubeControls label')) {
    const control = document.getElementById(label.htmlFor);
    captioned(label, tr('TubeControls', label.dataset.caption ?? ''), () => control?.focus());
  }
  const { text: profileText, key: profileKey } = caption(tr('TForm1', 'Anregungs&profil'));
  if (profileKey) shortcuts.set(profileKey, toggleProfile);
  profileButton.textContent = profileText;
  profileButton.setAttribute('aria-description', tr('TForm1', 'Zeigt unter der Röhre, wo die Atome zuletzt angeregt wurden'));
  return shortcuts;
}
