import type { Experiment, TubeSettings } from './core';

// What the tube page offers the parts beside it: the experiment it drives,
// the accelerating voltage to set and to follow, the tube's settings to
// follow, and the curve's area to show or hide.
export interface PageApi {
  experiment(): Experiment;
  setVoltage(volts: number): void;
  onVoltageChanged(listener: (volts: number) => void): void;
  onTubeChanged(listener: (tube: TubeSettings) => void): void;
  showCurve(shown: boolean): void;
}

// The tube page's side of it for the first page, which has no controls yet:
// the voltage goes to the experiment in the slider's tenths of a volt.
export function firstPageApi(experiment: Experiment, area: HTMLElement): PageApi {
  const voltageListeners: ((volts: number) => void)[] = [];
  return {
    experiment: () => experiment,
    setVoltage(volts: number) {
      if (!experiment.setVoltage(Math.round(volts * 10))) return;
      for (const listener of voltageListeners) listener(Math.round(volts * 10) / 10);
    },
    onVoltageChanged: (listener) => voltageListeners.push(listener),
    onTubeChanged: () => {},
    showCurve: (shown) => (area.hidden = !shown),
  };
}
