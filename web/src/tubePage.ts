import { animate } from './animation';
import type { Catalogue } from './catalogue';
import type { Experiment, KolvaneCore, TubeSettings, Words } from './core';
import { connectTubePage, tubeChanged, voltageChanged, type CurveRoom } from './pageApi';
import { layOut } from './pageLayout';
import { recall, remember, type Remembered } from './remembered';
import { altShortcuts } from './shortcut';
import { element } from './dom';
import { nameParts } from './pageNames';
import { steppedValue, type SliderSteps } from './sliderKeys';
import { TubeControls } from './tubeControls';

// The desktop's first settings: 0.0 V, the speed slider at 160, the
// simplified model.
const StartSpeedPosition = 160;
const DefaultTube: TubeSettings = { model: 'simplified', gas: 'mercury', ovenC: 180, contactTenths: 0 };
// How often the meter and the profile's words are read out, as on the desktop.
const InstrumentMs = 250;

export interface PagePictures {
  [name: string]: string;
}

// The tube page: the form with the apparatus, the tube and its controls, the
// bar with the meter, the retarding knob, the tube's settings and the
// profile, and the information sheets. The core computes and words every
// number; the page shows what it says.
export function runTubePage(core: KolvaneCore, experiment: Experiment, catalogue: Catalogue, words: Words, pictures: PagePictures): void {
  const tr = (context: string, source: string) => catalogue.tr(context, source);
  const apparatus = core.apparatus();
  const picture = (name: string) => pictures[`${catalogue.language}/${name}`] ?? pictures[name];
  const storage = (() => {
    try {
      return window.localStorage;
    } catch {
      return null;
    }
  })();

  const form = element<HTMLDivElement>('form');
  const bar = element<HTMLDivElement>('bar');
  const curveArea = element<HTMLElement>('curve-area');
  const info = element<HTMLDivElement>('info');
  const tube = element<HTMLCanvasElement>('PaintBox1');
  const voltage = element<HTMLInputElement>('ScrollBar1');
  const readout = element<HTMLInputElement>('Edit2');
  const retardingBox = element<HTMLDivElement>('retardingBox');
  const start = element<HTMLButtonElement>('Button1');
  const stop = element<HTMLButtonElement>('Button4');
  const infoButton = element<HTMLButtonElement>('Button3');
  const end = element<HTMLButtonElement>('Button2');
  const speed = element<HTMLInputElement>('ScrollBar2');
  const back = element<HTMLButtonElement>('Button5');
  const meter = element<HTMLOutputElement>('meter');
  const retarding = element<HTMLInputElement>('retardingSlider');
  const profileButton = element<HTMLButtonElement>('profileButton');
  const fullScreen = element<HTMLButtonElement>('fullScreen');
  const profileRow = element<HTMLDivElement>('profileRow');
  const profile = element<HTMLCanvasElement>('excitationProfile');
  const tubeElements = {
    model: element<HTMLSelectElement>('tubeModel'),
    gas: element<HTMLSelectElement>('tubeGas'),
    oven: element<HTMLSelectElement>('tubeOven'),
    contact: element<HTMLSelectElement>('tubeContact'),
  };


  // The pictures at their own resolution, shown scaled without smoothing.
  tube.width = core.rasterWidth;
  tube.height = core.rasterHeight;
  profile.width = core.rasterWidth;
  profile.height = core.profileRows;
  const tubeContext = tube.getContext('2d');
  const profileContext = profile.getContext('2d');
  if (!tubeContext || !profileContext) return;
  const tubeImage = tubeContext.createImageData(core.rasterWidth, core.rasterHeight);
  const profileImage = profileContext.createImageData(core.rasterWidth, core.profileRows);

  // The remembered settings, each one the core refuses at its default.
  const kept = recall(storage);
  let curveShown = false;
  let curveRoom: CurveRoom = {};
  const relayout = () => {
    layOut(core, { form, bar, curve: curveArea, info }, curveShown, curveRoom);
    profile.style.width = `${tube.getBoundingClientRect().width}px`;
    profile.style.marginLeft = `${tube.getBoundingClientRect().left - bar.getBoundingClientRect().left - bar.clientLeft - parseFloat(getComputedStyle(bar).paddingLeft)}px`;
  };
  const keep = () => {
    const values: Remembered = {
      voltage: Number(voltage.value),
      speed: Number(speed.value),
      retarding: Number(retarding.value),
      tube: controls.tube(),
      contacts: controls.contactsByGas(),
      profile: !profileRow.hidden,
    };
    remember(storage, values);
  };

  // A slider's value for screen readers in its own steps (tenths of a volt,
  // the speed's positions), and in words.
  const showSlider = (slider: HTMLInputElement, text?: string) => {
    slider.setAttribute('aria-valuemin', slider.min);
    slider.setAttribute('aria-valuemax', slider.max);
    slider.setAttribute('aria-valuenow', slider.value);
    if (text !== undefined) slider.setAttribute('aria-valuetext', text);
  };
  const showVoltage = () => {
    const text = words.voltage(core.voltsOfPosition(Number(voltage.value)));
    readout.value = text;
    showSlider(voltage, text);
  };
  const showRetarding = () => {
    const text = words.voltage(core.voltsOfPosition(Number(retarding.value)));
    retardingBox.textContent = text;
    showSlider(retarding, text);
  };
  const setVoltagePosition = (position: number) => {
    if (!experiment.setVoltage(position)) return;
    voltage.value = String(position);
    showVoltage();
    keep();
    voltageChanged(core.voltsOfPosition(position));
  };
  const applyVoltageRange = (model: TubeSettings['model']) => {
    const highest = apparatus.highestVoltage[model];
    voltage.max = String(highest);
    if (Number(voltage.value) > highest) voltage.value = String(highest);
    voltage.setAttribute(
      'aria-description',
      tr('TForm1', 'Stellt die Beschleunigungsspannung von 0,0 V bis %1 in Schritten von 0,1 V ein').replace(
        '%1',
        words.voltage(core.voltsOfPosition(highest)),
      ),
    );
  };

  const controls = new TubeControls(apparatus, tubeElements, catalogue, words, (settings, newTube) => {
    experiment.setTube(settings);
    applyVoltageRange(settings.model);
    setVoltagePosition(Math.min(Number(voltage.value), apparatus.highestVoltage[settings.model]));
    if (newTube) showInstruments();
    keep();
    tubeChanged(settings);
  });
  if (!kept.tube || !experiment.setTube(kept.tube)) experiment.setTube(DefaultTube);
  controls.show(experiment.tube(), kept.contacts);
  applyVoltageRange(experiment.tube().model);
  speed.max = String(apparatus.highestSpeed);
  retarding.max = String(apparatus.highestRetarding);
  const voltagePosition = kept.voltage !== undefined && experiment.setVoltage(kept.voltage) ? kept.voltage : 0;
  experiment.setVoltage(voltagePosition);
  voltage.value = String(voltagePosition);
  const speedPosition = kept.speed !== undefined && experiment.setSpeed(kept.speed) ? kept.speed : StartSpeedPosition;
  experiment.setSpeed(speedPosition);
  speed.value = String(speedPosition);
  const retardingPosition =
    kept.retarding !== undefined && experiment.setRetarding(kept.retarding) ? kept.retarding : apparatus.standardRetarding;
  experiment.setRetarding(retardingPosition);
  retarding.value = String(retardingPosition);
  profileRow.hidden = kept.profile !== true;
  profileButton.setAttribute('aria-pressed', String(!profileRow.hidden));
  showVoltage();
  showRetarding();
  showSlider(speed);

  // The desktop's Tab order first, then what only the page has.
  const chain = [voltage, readout, retarding, start, stop, infoButton, end, speed, ...Object.values(tubeElements)];
  chain.forEach((control, k) => (control.tabIndex = k + 1));

  // The sliders: a drag, a tap, or the desktop's keys.
  const sliderKeys = (slider: HTMLInputElement, page: number) => {
    slider.addEventListener('keydown', (event) => {
      const steps: SliderSteps = { min: Number(slider.min), max: Number(slider.max), single: 1, page };
      const next = steppedValue(event.key, Number(slider.value), steps);
      if (next === null) return;
      event.preventDefault();
      slider.value = String(next);
      slider.dispatchEvent(new Event('input'));
    });
  };
  sliderKeys(voltage, 10);
  sliderKeys(speed, 1);
  sliderKeys(retarding, 5);
  voltage.addEventListener('input', () => setVoltagePosition(Number(voltage.value)));
  speed.addEventListener('input', () => {
    experiment.setSpeed(Number(speed.value));
    showSlider(speed);
    keep();
  });
  retarding.addEventListener('input', () => {
    experiment.setRetarding(Number(retarding.value));
    showRetarding();
    keep();
  });

  // The instruments, read out as on the desktop.
  const showInstruments = () => {
    const text = words.meter(experiment);
    if (meter.textContent !== text) meter.textContent = text;
    if (!profileRow.hidden) {
      const zones = words.zones(experiment);
      if (profile.getAttribute('aria-description') !== zones) profile.setAttribute('aria-description', zones);
    }
  };
  showInstruments();
  window.setInterval(showInstruments, InstrumentMs);

  start.addEventListener('click', () => {
    experiment.start(performance.now());
    showInstruments();
  });
  stop.addEventListener('click', () => {
    experiment.stop();
    showInstruments();
  });
  // A page cannot close its tab: "Ende" ends the run and empties the tube.
  end.addEventListener('click', () => {
    experiment.stop();
    experiment.clearTube();
    showInstruments();
  });
  const showInfo = () => {
    experiment.stop();
    const realistic = experiment.tube().model === 'realistic';
    const sheet = realistic ? 'info-realistic.jpg' : 'info.jpg';
    // Only the simplified model's arithmetic differs from the desktop's.
    element('arithmeticNote').hidden = realistic;
    info.classList.toggle('noted', !realistic);
    const image = element<HTMLImageElement>('Image3');
    image.src = picture(sheet);
    image.alt = tr('TForm1', 'Text über die Bewegung der Elektronen in der Röhre und die Vereinfachungen der Simulation');
    info.hidden = false;
    showInstruments();
    form.inert = true;
    bar.inert = true;
    back.focus();
  };
  const hideInfo = () => {
    if (info.hidden) return;
    experiment.stop();
    info.hidden = true;
    form.inert = false;
    bar.inert = false;
    infoButton.focus();
  };
  infoButton.addEventListener('click', showInfo);
  back.addEventListener('click', hideInfo);
  info.addEventListener('keydown', (event) => {
    if (event.key === 'Escape') hideInfo();
  });

  const toggleProfile = () => {
    profileRow.hidden = !profileRow.hidden;
    profileButton.setAttribute('aria-pressed', String(!profileRow.hidden));
    keep();
    relayout();
    showInstruments();
  };
  profileButton.addEventListener('click', toggleProfile);
  altShortcuts(document, nameParts(catalogue, words, picture, toggleProfile));

  fullScreen.addEventListener('click', () => {
    if (document.fullscreenElement) void document.exitFullscreen();
    else void document.documentElement.requestFullscreen?.();
  });

  // The tube drawn at the display's refresh, the frames run in between.
  let first = true;
  animate(
    experiment,
    (rgba) => {
      tubeImage.data.set(rgba);
      tubeContext.putImageData(tubeImage, 0, 0);
      if (!profileRow.hidden) {
        profileImage.data.set(core.profilePixels(experiment));
        profileContext.putImageData(profileImage, 0, 0);
      }
      if (first) performance.mark('kolvane-first-frame');
      first = false;
    },
    (tick) => requestAnimationFrame(tick),
  );

  relayout();
  window.addEventListener('resize', relayout);
  start.focus();

  connectTubePage({
    experiment,
    setVoltage: (volts) => {
      const position = Math.round(volts * 10);
      setVoltagePosition(Math.min(Number(voltage.max), Math.max(0, position)));
    },
    showCurve: (shown, room) => {
      curveShown = shown;
      curveRoom = room ?? {};
      relayout();
    },
  });
}
