import { expect, test, vi } from 'vitest';
import type { Experiment, TubeSettings } from './core';
import * as api from './pageApi';

// One module for the whole file: before the tube page runs, then after.
test('asks wait for the tube page; then they reach it, and the listeners hear its changes until they leave', async () => {
  expect(() => api.experiment()).toThrow(/not running/);
  expect(() => api.setVoltage(5)).toThrow(/not running/);
  let ready = false;
  const waiting = api.pageReady().then(() => (ready = true));
  await Promise.resolve();
  expect(ready).toBe(false);

  const experiment = {} as Experiment;
  const page = { experiment, setVoltage: vi.fn(), showCurve: vi.fn() };
  api.connectTubePage(page);
  await waiting;
  expect(api.experiment()).toBe(experiment);
  api.setVoltage(12.3);
  expect(page.setVoltage).toHaveBeenCalledWith(12.3);
  api.showCurve(true, { aroundChart: { width: 10, height: 20 } });
  expect(page.showCurve).toHaveBeenCalledWith(true, { aroundChart: { width: 10, height: 20 } });

  const volts: number[] = [];
  const tubes: TubeSettings[] = [];
  const leave = api.onVoltageChanged((v) => volts.push(v));
  api.onTubeChanged((t) => tubes.push(t));
  api.voltageChanged(4.9);
  leave();
  api.voltageChanged(9.8);
  const neon: TubeSettings = { model: 'realistic', gas: 'neon', ovenC: 180, contactTenths: 25 };
  api.tubeChanged(neon);
  expect(volts).toEqual([4.9]);
  expect(tubes).toEqual([neon]);
});
