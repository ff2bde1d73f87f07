// The bindings the tube page adds, under node: the words from a catalogue
// table with a language's marks, the layout rule, the profile's picture, the
// figure writer's axis steps and sizes.
//   KOLVANE_CORE=<kolvane_core_node.js> node --test page.test.mjs
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { before, describe, test } from 'node:test';

const require = createRequire(import.meta.url);
let core;
before(async () => {
  core = await require(process.env.KOLVANE_CORE)();
});

const english = {
  MeterText: { '%1 pA ± %2 pA': '%1 pA ± %2 pA', 'misst …': 'measuring …' },
  ZonesText: { 'keine Anregungen': 'no excitations' },
  PageTexts: { Vollbild: 'Full screen', 'Beendet den Versuch und leert die Röhre': 'Ends the run and empties the tube' },
};

describe('Words', () => {
  const cases = [
    ['German, no table', {}, ',', '.', { meter: 'misst …', zones: 'keine Anregungen', volts: '12,3 V', count: '65.536', full: 'Vollbild', end: 'Beendet den Versuch und leert die Röhre' }],
    ['English', english, '.', ',', { meter: 'measuring …', zones: 'no excitations', volts: '12.3 V', count: '65,536', full: 'Full screen', end: 'Ends the run and empties the tube' }],
  ];
  for (const [name, table, decimal, group, expected] of cases) {
    test(`${name}: the catalogue's words with the language's marks`, () => {
      const words = new core.Words(table, decimal, group);
      const experiment = new core.Experiment(new Uint8Array(0));
      assert.equal(words.meter(experiment), '–', 'no run, no reading');
      experiment.setVoltage(100);
      experiment.start(0);
      assert.equal(words.meter(experiment), expected.meter);
      assert.equal(words.zones(experiment), expected.zones);
      assert.equal(words.voltage(12.25), expected.volts);
      assert.equal(words.count(65536), expected.count);
      assert.equal(words.pageTexts().fullScreen, expected.full);
      assert.equal(words.pageTexts().endDescription, expected.end);
      experiment.delete();
      words.delete();
    });
  }

  test('a table of the wrong shape gives the German texts', () => {
    for (const table of [null, 'text', { MeterText: 'text' }, { MeterText: { 'misst …': 5 } }]) {
      const words = new core.Words(table, ',', '.');
      assert.equal(words.pageTexts().fullScreen, 'Vollbild');
      words.delete();
    }
  });
});

describe('place', () => {
  test('fits the form and its bar to the window, the curve beside it only where it is readable', () => {
    const alone = core.place({ width: 1024, height: 768, bar: 150, curveShown: false });
    assert.ok(alone.factor > 1 && alone.factor < 1.2, `factor ${alone.factor}`);
    assert.equal(alone.form.x, 0);
    assert.ok(alone.bar.y + alone.bar.height <= 768 && alone.form.width <= 1024);
    assert.equal(alone.curveShown, false);
    const room = { panel: { allColumns: 200, firstColumn: 80, height: 200, orderPlot: 60 }, aroundChart: { width: 20, height: 40 } };
    const wide = core.place({ width: 1920, height: 1080, bar: 150, curveShown: true, ...room });
    assert.equal(wide.curveShown, true);
    assert.ok(wide.curve.x >= wide.form.width && wide.curve.x + wide.curve.width <= 1920);
    const narrow = core.place({ width: 800, height: 600, bar: 150, curveShown: true, ...room });
    assert.equal(narrow.curveShown, false);
  });
});

describe('profilePixels', () => {
  test('draws the ground and the zone marks of the voltage set, column for column below the tube', () => {
    const experiment = new core.Experiment(new Uint8Array(0));
    const marked = (position) => {
      experiment.setVoltage(position);
      const pixels = core.profilePixels(experiment);
      assert.equal(pixels.length, core.rasterWidth * core.profileRows * 4);
      const columns = new Set();
      for (let i = 0; i < pixels.length; i += 4)
        if (pixels[i] === 250 && pixels[i + 1] === 230 && pixels[i + 2] === 90) columns.add((i / 4) % core.rasterWidth);
      return [...columns];
    };
    assert.deepEqual(marked(0), [], 'no field, no zones');
    assert.equal(marked(100).length, 2, 'two levels of 4.9 eV in 10 V');
    assert.equal(marked(300).length, 6);
    experiment.delete();
  });
});

describe('the figure', () => {
  for (const [low, high, wanted, step, from, to] of [
    [0, 41.7, 8, 10, 0, 50],
    [0, 30, 8, 5, 0, 30],
    [-1.2, 3.1, 10, 0.5, -1.5, 3.5],
    [0, 0.0042, 5, 0.001, 0, 0.005],
  ]) {
    test(`${low}..${high} in about ${wanted} steps: the figure writer's ticks`, () => {
      const ticks = core.axisTicks(low, high, wanted);
      assert.equal(ticks.step, step);
      assert.ok(Math.abs(ticks.low - from) < 1e-12 && Math.abs(ticks.high - to) < 1e-12, JSON.stringify(ticks));
      assert.equal(ticks.values.length, Math.round((to - from) / step) + 1);
      ticks.values.forEach((value, k) => assert.ok(Math.abs(value - (from + k * step)) < 1e-9, JSON.stringify(ticks)));
    });
  }

  test('is offered landscape first, then A5 at 300 dpi', () => {
    assert.deepEqual(core.figureSizes(), [
      { width: 1600, height: 1000 },
      { width: 2480, height: 1748 },
    ]);
  });
});
