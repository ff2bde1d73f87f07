// The core's bindings as the page and its workers call them, under node.
//   KOLVANE_CORE=<kolvane_core_node.js> node --test core.test.mjs
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { before, describe, test } from 'node:test';

const require = createRequire(import.meta.url);
let core;
before(async () => {
  core = await require(process.env.KOLVANE_CORE)();
});

function whiteTube() {
  return new Uint8Array(core.rasterWidth * core.rasterHeight * 4).fill(255);
}

// How many pixels have the colour [r, g, b].
function count(pixels, [r, g, b]) {
  let n = 0;
  for (let i = 0; i < pixels.length; i += 4)
    n += pixels[i] === r && pixels[i + 1] === g && pixels[i + 2] === b && pixels[i + 3] === 255;
  return n;
}

describe('Experiment', () => {
  test('runs at 10 V at the desktop pace and shows marks and blue flashes', () => {
    const experiment = new core.Experiment(whiteTube());
    experiment.seed(0, 7);
    assert.ok(experiment.setVoltage(100));
    assert.ok(experiment.setSpeed(160));
    experiment.start(1000);
    assert.equal(experiment.advance(1000, 10), 0);
    // The first electrons reach the atoms after two seconds.
    let frames = 0;
    for (let now = 1004; now <= 4000; now += 4) frames += experiment.advance(now, 1e6);
    assert.equal(frames, 15000, '5,000 frames a second');
    assert.equal(experiment.advance(4000, 1e6), 0, 'nothing more is due');
    const pixels = experiment.pixels(4000);
    assert.equal(pixels.length, core.rasterWidth * core.rasterHeight * 4);
    assert.ok(count(pixels, [0, 0, 0]) > 100, 'electron marks, black on white');
    assert.ok(count(pixels, [0, 0, 255]) > 20, 'flashes, NOT-XOR blue on white');
    assert.ok(experiment.liveElectrons() > 0);
    // After a long pause a refresh runs what its share of time allows (with
    // none, the few frames before the clock is first read), and the rest is
    // given up rather than owed.
    assert.equal(experiment.advance(60000, 0), 8);
    assert.equal(experiment.advance(60000, 1e6), 0, 'nothing owed');
    experiment.stop();
    assert.equal(experiment.advance(70000, 1e6), 0, 'stopped');
    experiment.delete();
  });

  test('refuses settings out of range and keeps what it had', () => {
    const experiment = new core.Experiment(whiteTube());
    const tube = experiment.tube();
    const refused = [
      () => experiment.setVoltage(301),
      () => experiment.setVoltage(-1),
      () => experiment.setRetarding(31),
      () => experiment.setSpeed(0),
      () => experiment.setSpeed(401),
      () => experiment.setTube({ ...tube, gas: 'xenon' }),
      () => experiment.setTube({ ...tube, model: 'other' }),
      () => experiment.setTube({ ...tube, ovenC: 250 }),
      () => experiment.setTube({ ...tube, contactTenths: 1.5 }),
      () => experiment.setTube({ model: 'realistic' }),
      () => experiment.setTube(null),
    ];
    for (const set of refused) assert.equal(set(), false, set.toString());
    assert.deepEqual(experiment.tube(), tube);
    assert.ok(experiment.setTube({ ...tube, model: 'realistic', gas: 'neon' }));
    assert.ok(experiment.setVoltage(650), 'the realistic model goes to 80 V');
    assert.equal(experiment.tube().gas, 'neon');
    experiment.delete();
  });

  test('glows and flashes in the gas colour in the realistic model', () => {
    const experiment = new core.Experiment(whiteTube());
    experiment.seed(0, 3);
    assert.ok(experiment.setSpeed(400));
    assert.ok(experiment.setTube({ model: 'realistic', gas: 'neon', ovenC: 180, contactTenths: 0 }));
    assert.ok(experiment.setVoltage(650));
    experiment.start(0);
    for (let now = 16; now <= 3000; now += 16) experiment.advance(now, 1e6);
    let glowing = 0;
    const pixels = experiment.pixels(3000);
    for (let i = 0; i < pixels.length; i += 4) glowing += pixels[i] === 255 && pixels[i + 2] < 200;
    assert.ok(glowing > 3000, `glowing pixels: ${glowing}`);
    // A frame's flashes show until the next frame ends.
    let flashes = 0;
    for (let k = 0; k < 500 && flashes === 0; ++k) {
      experiment.frame();
      flashes = count(experiment.pixels(3000), [255, 90, 20]);
    }
    assert.ok(flashes >= 52, `flash pixels: ${flashes}`);
    experiment.delete();
  });
});

describe('lab files and analysis', () => {
  test('reads a table and says what stopped a bad one', () => {
    const table = core.readLabTable('U/V;I/pA\n1,0;2,5\n2,0;3,5\n3,0;4,0\n');
    assert.equal(table.error, undefined);
    assert.equal(table.columns.length, 2);
    assert.deepEqual(Array.from(table.columns[1].values), [2.5, 3.5, 4.0]);
    const bad = core.readLabTable('U;I\n1;2\n2;x\n');
    assert.equal(bad.error.line, 3);
    assert.match(bad.error.message, /line 3/);
    assert.ok(core.readLabTable('').error);
  });

  test('finds the minima of a curve and their spacing', () => {
    const volts = [];
    const current = [];
    for (let v = 0; v <= 30; v += 0.05) {
      volts.push(v);
      current.push(v * (1.2 + Math.cos((2 * Math.PI * (v - 2.1)) / 4.9)));
    }
    const result = core.analyzeCurve(volts, current);
    assert.ok(result.minima.length >= 4, JSON.stringify(result.minima));
    assert.ok(Math.abs(result.spacing.volts - 4.9) < 0.1, JSON.stringify(result.spacing));
    assert.equal(core.analyzeCurve([1, 2], [1]), null);
  });
});

describe('SweepQueue', () => {
  // A page with one worker that answers each task on a later turn, and a
  // listener that records what it is told.
  function page() {
    const worker = new core.PointWorker();
    const heard = { points: [], cancelled: 0, pending: [] };
    const executor = {
      run(task) {
        heard.pending.push(worker.run(task));
      },
      cancel() {
        worker.forget();
      },
    };
    const listener = {
      pointDone: (point) => heard.points.push(point),
      passDone() {},
      curveDone() {},
      referenceDone() {},
      allDone() {},
      cancelled: () => heard.cancelled++,
    };
    return { worker, heard, queue: new core.SweepQueue(executor, 1, listener) };
  }

  test('hands points to the page and takes their outcomes back; a late one is dropped', () => {
    const { worker, heard, queue } = page();
    const tube = { model: 'simplified', gas: 'mercury', ovenC: 180, contactTenths: 0 };
    assert.equal(queue.startCurve(31, tube), false);
    assert.equal(queue.startCurve(15, { ...tube, gas: 'xenon' }), false);
    assert.ok(queue.startCurve(15, tube));
    assert.ok(queue.running());
    for (let k = 0; k < 2; ++k) assert.ok(queue.outcome(heard.pending.shift()));
    assert.equal(heard.points.length, 2);
    assert.equal(heard.points[0].voltage, 0);
    assert.ok(heard.points[1].voltage > 0);
    assert.equal(queue.outcome({ idLow: 1 }), false);
    const late = heard.pending.shift();
    queue.cancel();
    assert.equal(heard.cancelled, 1);
    assert.equal(queue.running(), false);
    assert.ok(queue.outcome(late));
    assert.equal(heard.points.length, 2, 'the late outcome is dropped');
    assert.equal(worker.kept(), 0);
    queue.delete();
    worker.delete();
  });
});

describe('Curves', () => {
  // The page's curve on an experiment, its passes run by one worker when
  // the test says, and the words of a catalogue.
  function curvesOf(catalogue = {}, mark = ',') {
    const experiment = new core.Experiment(whiteTube());
    const worker = new core.PointWorker();
    const pending = [];
    const heard = { changed: 0, ended: 0 };
    const executor = { run: (task) => pending.push(task), cancel: () => worker.forget() };
    const listener = { changed: () => heard.changed++, ended: () => heard.ended++ };
    const curves = new core.Curves(experiment, executor, 1, listener, catalogue, mark, '.');
    const answer = () => {
      while (pending.length) assert.ok(curves.outcome(worker.run(pending.shift())));
    };
    const done = () => [curves, worker, experiment].forEach((made) => made.delete());
    return { experiment, curves, heard, answer, done };
  }

  const mercury = 'U/V;I/nA\n' + Array.from({ length: 301 }, (_, k) => {
    const v = k / 10;
    return `${v};${v * (1.2 + Math.cos((2 * Math.PI * (v - 2.1)) / 4.9))}`;
  }).join('\n');

  test('a quick sweep shows its curve with its falls in the words given, and ends once', () => {
    const { curves, heard, answer, done } = curvesOf();
    assert.equal(curves.setSweeps(true, 0), false, 'a step of nothing');
    assert.equal(curves.setSweeps(true, 301), false, 'a step beyond the range');
    assert.ok(curves.setSweeps(true, 100));
    assert.ok(curves.startCurve());
    assert.equal(curves.startFamily(), false, 'one sweep at a time');
    answer();
    assert.equal(heard.ended, 1);
    const view = curves.view();
    assert.equal(view.running, false);
    const swept = view.curves.filter((curve) => curve.kind === 'swept');
    assert.equal(swept.length, 1);
    assert.equal(swept[0].name, 'U_G = 1,5 V');
    assert.deepEqual(Array.from(swept[0].volts), [0, 10, 20, 30]);
    const { row } = swept[0];
    assert.equal(row.count, String(row.places.length));
    for (const place of row.places) assert.match(place, /^\d\. Abfall bei \d+,\d\d V$/);
    assert.ok(row.spacing || row.missing === 'ΔU: weniger als drei Abfälle', JSON.stringify(row));
    assert.equal(view.presentText, '0,0');
    assert.equal(view.highest, 30);
    curves.clear();
    assert.deepEqual(curves.view().curves.filter((curve) => curve.kind === 'swept'), []);
    done();
  });

  test('curves swept in a shuffled order are listed in theirs, each in its colour, in the view and the figure', () => {
    const { experiment, curves, answer, done } = curvesOf();
    assert.ok(curves.setSweeps(true, 100));
    const colours = {};
    for (const tenths of [20, 0, 30, 10]) {
      assert.ok(experiment.setRetarding(tenths));
      assert.ok(curves.startCurve());
      answer();
      const name = `U_G = ${(tenths / 10).toFixed(1).replace('.', ',')} V`;
      colours[name] = curves.view().curves.find((curve) => curve.name === name).colour;
    }
    const inOrder = ['0,0', '1,0', '2,0', '3,0'].map((u) => `U_G = ${u} V`);
    const swept = curves.view().curves.filter((curve) => curve.kind === 'swept');
    assert.deepEqual(swept.map((curve) => curve.name), inOrder);
    assert.deepEqual(swept.map((curve) => curve.colour), inOrder.map((name) => colours[name]));
    assert.equal(new Set(Object.values(colours)).size, 4, 'a colour each');
    const figure = curves.figureSvg(1600, 1000);
    const places = inOrder.map((name) => figure.indexOf(`>${name}<`));
    assert.ok(places.every((place) => place >= 0), 'every curve named in the figure');
    assert.deepEqual([...places].sort((a, b) => a - b), places, 'the legend in their order');
    done();
  });

  test('reads a lab file, guesses its columns and shows its minima with the gas in the words given', () => {
    const english = { TubeWords: { 'Gas: %1': 'Gas: %1', Quecksilber: 'Mercury' } };
    const { curves, done } = curvesOf(english, '.');
    assert.equal(curves.choice(-1, -1, 0, -1), null, 'no table read yet');
    assert.equal(curves.import(-1, -1, 0, 3, false, 0), false);
    assert.equal(curves.readFile('', 'leer.csv').error, 'Die Datei ist leer.');
    const table = curves.readFile(mercury, 'quecksilber.csv');
    assert.deepEqual(table.columns.map((column) => column.label), ['U/V', 'I/nA']);
    assert.deepEqual(table.rows[1], ['0.1', table.rows[1][1]]);
    const choice = curves.choice(-1, -1, 0, -1);
    assert.deepEqual([choice.voltage, choice.current, choice.factor, choice.chosen], [0, 1, 1, 0]);
    assert.deepEqual(choice.sweeps, ['1: Zeilen 2 bis 302']);
    // Below the gas, as the desktop's dialog: why E_a and λ/L do not hold.
    assert.equal(
      choice.gas,
      'Gas: Mercury\nnicht plausibel: λ/L = -0.00031 ± 0.00008 ist negativ: die Abstände werden mit der Ordnung kleiner',
    );
    assert.equal(curves.import(0, 1, 1, 3, false, 5), false, 'a sweep the file does not have');
    assert.ok(curves.import(-1, -1, 0, 3, false, 0));
    const [measured] = curves.view().curves.filter((curve) => curve.kind === 'measured');
    assert.equal(measured.name, 'quecksilber.csv', 'named by its file');
    assert.equal(measured.row.gas, 'Gas: Mercury');
    assert.ok(measured.row.places.filter((place) => /Minimum bei \d+\.\d+ V ± /.test(place)).length >= 4);
    assert.match(curves.dataCsv(), /^voltage_V,current_pA,.*Messung U\/V/);
    assert.match(curves.resultsCsv(), /^quantity,order,value,uncertainty,unit\n/);
    assert.match(curves.figureSvg(2480, 1748), /^(<\?xml[^>]*>\s*)?<svg[^>]* width="2480" height="1748"/);
    // A side no figure can have: landscape.
    assert.match(curves.figureSvg(2480, 20000), /<svg[^>]* width="1600" height="1000"/);
    assert.ok(curves.setHidden('measured', 0, true));
    assert.equal(curves.setHidden('measured', 1, true), false, 'no such curve');
    assert.equal(curves.view().curves.find((curve) => curve.kind === 'measured').hidden, true);
    assert.ok(curves.remove('measured', 0));
    assert.deepEqual(curves.view().curves.filter((curve) => curve.kind === 'measured'), []);
    assert.equal(curves.resultsCsv(), '');
    done();
  });

  // The mercury curve as a German lab program writes it with blanks between
  // the columns: taken for commas between three columns, until told.
  const blanks = mercury.replace(';', ' ').replace(/\n(\S+);(\S+)/g, (all, u, i) => `\n${Number(u).toFixed(1).replace('.', ',')} ${Number(i).toFixed(4).replace('.', ',')}`);

  test('reads a file again as told; a reading that gives no table keeps the one shown', () => {
    const { curves, done } = curvesOf();
    assert.equal(curves.reread(32, 44), null, 'nothing read yet');
    const guessed = curves.readFile(blanks, 'quecksilber.txt');
    assert.equal(guessed.columns.length, 3);
    assert.deepEqual(
      guessed.delimiters.map((offer) => [offer.text, offer.value]),
      [['erkannt: Komma', -1], ['Tabulator', 9], ['Semikolon', 59], ['Komma', 44], ['Leerzeichen', 32]],
    );
    assert.deepEqual(guessed.marks.map((offer) => offer.text), ['Punkt oder Komma', 'Punkt', 'Komma']);
    assert.deepEqual(guessed.factors.map((offer) => [offer.text, offer.value]), [['× 1', 1], ['× 2', 2], ['× 0,5', 0.5], ['× 10', 10], ['× 0,1', 0.1]]);
    assert.deepEqual(guessed.units.map((offer) => offer.text), ['A', 'mA', 'µA', 'nA', 'pA', 'willkürliche Einheiten']);
    const told = curves.reread(32, 44);
    assert.equal(told.error, undefined);
    assert.deepEqual(told.columns.map((column) => column.label), ['U/V', 'I/nA']);
    assert.deepEqual([told.delimiter, told.decimal, told.rows[1][0]], [32, 44, '0,1']);
    const choice = curves.choice(-1, -1, 0, -1);
    assert.deepEqual([choice.voltages, choice.currents, choice.unit, choice.flip], [[0], [1], 3, false]);
    assert.equal(
      choice.gas,
      'Gas: Quecksilber\nnicht plausibel: λ/L = -0,00031 ± 0,00008 ist negativ: die Abstände werden mit der Ordnung kleiner',
    );
    // With a point for the decimal mark, "0,1" is no number: no table.
    const refused = curves.reread(32, 46);
    assert.equal(
      refused.error,
      'So gelesen, ergibt die Datei keine Tabelle: Die Datei enthält keine Zeile mit zwei Zahlen, also keine Tabelle.. Die Tabelle bleibt, wie sie war.',
    );
    assert.deepEqual([refused.columns.length, refused.delimiter, refused.decimal], [2, 32, 44], 'the table as it was');
    assert.deepEqual(curves.choice(-1, -1, 0, -1).voltages, [0]);
    for (const [delimiter, decimal] of [[7, 0], [32, 1], [-1, 59]]) assert.equal(curves.reread(delimiter, decimal), null);
    assert.equal(curves.readFile('', 'leer.csv').error, 'Die Datei ist leer.');
    assert.deepEqual(curves.choice(-1, -1, 0, -1).voltages, [0], 'a file refused leaves the table read');
    done();
  });

  test("a factor typed is read in the page's numbers or refused; the unit and the sign go with the curves", () => {
    const { curves, done } = curvesOf();
    curves.readFile(mercury, 'quecksilber.csv');
    assert.deepEqual(curves.typedFactor(' 2,5 '), { value: 2.5 });
    assert.deepEqual(curves.typedFactor('2.5'), {
      error: '„2.5“ ist kein Faktor: erlaubt sind 0,0001 bis 10000 mit höchstens 4 Nachkommastellen.',
    });
    // A factor the header gives, none of those offered, as the box takes it typed.
    for (const [divided, factor, written] of [['U/2000', 2000, '2000'], ['U/2.5', 2.5, '2,5']]) {
      curves.readFile(mercury.replace('U/V', divided), 'geteilt.csv');
      const choice = curves.choice(-1, -1, 0, -1);
      assert.deepEqual([choice.factor, choice.factorText], [factor, written]);
      assert.deepEqual(curves.typedFactor(choice.factorText), { value: factor });
    }
    curves.readFile(mercury, 'quecksilber.csv');
    assert.equal(curves.import(-1, -1, 0, 5, false, 0), false, 'volts are no unit offered');
    assert.equal(curves.import(-1, -1, 0, 99, false, 0), false);
    const measured = () => curves.view().curves.filter((curve) => curve.kind === 'measured');
    assert.ok(curves.import(-1, -1, 0, 2, true, 0));
    assert.ok(curves.import(-1, -1, 2.5, 2, false, 0));
    const [flipped, plain] = measured();
    assert.equal(curves.view().measuredAxis, 'Messung (Datei) I in µA');
    assert.ok(flipped.current[5] < 0 && plain.current[5] > 0);
    assert.equal(flipped.current[5], -plain.current[5]);
    assert.equal(plain.volts[5], 2.5 * flipped.volts[5]);
    done();
  });

  test('"Simulation dazu" beside a file that does not say its oven waits for an oven in range', () => {
    const { curves, done } = curvesOf();
    assert.equal(curves.besideOven(), null, 'no measured curve');
    assert.equal(curves.startBeside(-1), false);
    curves.readFile(mercury, 'quecksilber.csv');
    assert.ok(curves.import(-1, -1, 0, 3, false, 0));
    assert.deepEqual(curves.besideOven(), { file: 'quecksilber.csv', proposed: 180, lowest: 120, highest: 210 });
    for (const oven of [-1, 119, 211]) assert.equal(curves.startBeside(oven), false, `${oven} °C`);
    assert.equal(curves.running(), false);
    assert.ok(curves.startBeside(160));
    curves.cancel();
    curves.readFile(mercury, 'hg_150C.csv');
    assert.ok(curves.import(-1, -1, 0, 3, false, 0));
    curves.remove('measured', 0);
    assert.equal(curves.besideOven(), null, 'its name says its oven');
    assert.ok(curves.startBeside(-1));
    curves.cancel();
    done();
  });
});
