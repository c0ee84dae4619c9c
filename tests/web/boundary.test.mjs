// The page's boundary with the program, in Node.js on the built module: how
// many functions it exports, that each refuses bad arguments with its error
// value and leaves the program as it was, that no call meets a program not yet
// started, and that strings are the caller's own.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { elementIndex, loadedProgram, recordHeaderWords } from './lib/node_program.mjs';

// The module's own functions: the allocator and emscripten's internals
// (two leading underscores after the export's own) are not the program's.
const programExports = (m) => Object.keys(m).filter((k) =>
  typeof m[k] === 'function' && /^_[a-z]/.test(k) && k !== '_malloc' && k !== '_free');

const text = (m, at) => {
  const s = m.UTF8ToString(at);
  m._free(at);
  return s;
};

// What a bad call must leave alone: the full dump and the canvas's pixels.
function snapshot(m, bytes) {
  const dump = m.cwrap('kx_dump', 'number', ['string', 'number']);
  const at = m._kx_pixels(0, 0, 0, 0, 0, 0, 0, 0);
  return { dump: text(m, dump('', -1)), canvas: Buffer.from(m.HEAPU8.slice(at, at + bytes)) };
}

// Each export with calls that must be refused: [arguments, description].
// String arguments are written into the program's memory first; null is 0.
function badCalls(m, elementCount, toolCount) {
  const pixels = m._malloc(64);
  return {
    kx_describe: [],
    kx_tick: [],
    kx_click: [[[-1], 'a negative index'], [[elementCount], 'the index after the last'], [[1e6], 'far out of range']],
    kx_set_scale: [[[0], 'scale 0'], [[4], 'scale 4'], [[-1], 'a negative scale']],
    kx_set_language: [[[null], 'null'], [['xx'], 'an unknown code'], [[''], 'an empty code']],
    kx_element: [[[-1, 0], 'a negative index'], [[elementCount, 0], 'the index after the last'],
                 [[0, -1], 'a negative caption width']],
    kx_dump: [[[null, -1], 'null names'], [['NoSuchName', -1], 'an unknown name'],
              [['Timer1\nNoSuchName', -1], 'one unknown name among known ones'],
              [['', -2], 'a focus below -1'], [['', elementCount], 'a focus out of range']],
    kx_explanation: [[[-1], 'which -1'], [[2], 'which 2']],
    kx_tr: [[[null], 'null']],
    kx_file_name: [[[2026, 13, 1, 0, 0, 'png'], 'month 13'], [[2026, 1, 0, 0, 0, 'png'], 'day 0'],
                   [[2026, 1, 1, 24, 0, 'png'], 'hour 24'], [[2026, 1, 1, 0, 60, 'png'], 'minute 60'],
                   [[2026, 1, 1, 0, 0, null], 'a null extension'], [[2026, 1, 1, 0, 0, ''], 'an empty extension']],
    kx_pixels: [[[9, 1, 0, 0, 0, 0, 0, 0], 'an unknown kind'], [[1, 0, 0, 0, 0, 0, 0, 0], 'scene at scale 0'],
                [[1, 4, 0, 0, 0, 0, 0, 0], 'scene at scale 4'], [[2, 0, -1, 10, 0, 0, 1, 1], 'downscaled, a negative width'],
                [[2, 0, 10, 10, 0, 0, -1, 1], 'a negative area'], [[3, 4, 10, 10, 0, 0, 0, 0], 'fresh at scale 4'],
                [[3, 1, -5, 10, 0, 0, 0, 0], 'fresh, a negative width'],
                [[4, 0, 0, 0, 0, 0, 0, 0], 'a worksheet\'s picture with none asked for']],
    kx_picture: [[[0, 0, -1, 4, pixels, 64], 'a negative width'], [[0, 0, 4, 4, pixels, 63], 'a buffer too small'],
                 [[0, 0, 4, 4, 0, 64], 'a null buffer'], [[0, 0, 1, 1, pixels, -4], 'a negative size']],
    kx_gif: [[[99, 0], 'an unknown op'], [[2, 5], 'encode before begin'], [[3, 0], 'size before begin'],
             [[4, 0], 'bytes before begin'], [[5, 0], 'end before begin']],
    kx_scale_for: [[[-0.5], 'a negative ratio'], [[-1], 'ratio -1'], [[NaN], 'NaN'], [[Infinity], 'infinity']],
    kx_choose: [[[-1], 'a negative tool'], [[toolCount], 'the tool after the last'], [[1e6], 'far out of range']],
    kx_set: [[[-1, 1], 'an unknown setting'], [[4, 1], 'the setting after the last'], [[0, 3], 'speed 3, not the menu\'s'],
             [[0, 0], 'speed 0'], [[1, 2], 'full screen 2'], [[2, -1], 'GIF running -1'], [[3, 2], 'explanation 2']],
    kx_set_area: [[[-1, 500, 0], 'a negative width'], [[800, -1, 0], 'a negative height'],
                  [[800, 500, -1], 'a negative strip']],
    kx_lesson: [[[null], 'null']],
    kx_open_lesson: [[[null, 0], 'a null query'], [['mode=shaper', 4], 'an unknown part'],
                     [['mode=shaper', -1], 'part -1']],
    kx_circuit: [[[null], 'null settings'], [['Rb'], 'a name without a value'], [['X=1'], 'an unknown name'],
                 [['Rb=nope'], 'a value that is not one'], [['Ucc=99'], 'a value out of range']],
    kx_tasks: [[[0, null], 'a null text'], [[-1, ''], 'op -1'],
               [[0, 'no-such-set'], 'an unknown set'], [[2, 'x'], 'a choice that is no digit'],
               [[3, 'abc'], 'a number that is none'], [[8, ''], 'a worksheet with no set open'],
               [[9, ''], 'the op after the last']],
    kx_scope: [[[4, 0], 'an unknown op'], [[3, 1], 'the words with a column'], [[3, 0], 'the words while the scope is off'], [[-1, 0], 'op -1'], [[0, 1], 'a picture with a column'],
               [[0, 0], 'the picture while the scope is off'], [[1, -1], 'a press left of the picture'],
               [[1, 633], 'a press right of it'], [[2, 1e6], 'a drag far out of range']],
  };
}

// Calls export `name` with JavaScript strings passed as C strings.
function call(m, name, args) {
  const types = args.map((a) => (typeof a === 'string' ? 'string' : 'number'));
  return m.cwrap(name, 'number', types)(...args.map((a) => (a === null ? 0 : a)));
}

const errorValue = (name) => (['kx_picture', 'kx_gif', 'kx_scale_for'].includes(name) ? -1 : 0);

test('the module exports at most 24 functions of its own, each with a case below', async () => {
  const m = await loadedProgram();
  const exported = programExports(m).map((k) => k.slice(1)).sort();
  assert.ok(exported.length <= 24, `${exported.length} exports: ${exported.join(' ')}`);
  assert.deepEqual(exported, Object.keys(badCalls(m, 0)).sort());
});

test('every export refuses bad arguments with its error value and changes nothing', async () => {
  const m = await loadedProgram();
  const find = elementIndex(m);
  const at = m._kx_describe();
  const { elements, tools } = JSON.parse(text(m, at));
  // Scale 1 redraws the whole scene: its one rectangle is the canvas's size.
  const scaled = m._kx_set_scale(1);
  const canvasBytes = 4 * m.HEAP32[(scaled >> 2) + recordHeaderWords + 2] * m.HEAP32[(scaled >> 2) + recordHeaderWords + 3];
  m._free(scaled);
  m._free(m._kx_click(find('Panel7')));
  for (let i = 0; i < 7; ++i) m._free(m._kx_tick());
  for (const [name, cases] of Object.entries(badCalls(m, elements.length, tools.length))) {
    for (const [args, what] of cases) {
      const before = snapshot(m, canvasBytes);
      assert.equal(call(m, name, args), errorValue(name), `${name}: ${what}`);
      assert.deepEqual(snapshot(m, canvasBytes), before, `${name} changed the program on ${what}`);
    }
  }
});

test('before the first scale no call meets a missing program, and there are no pixels yet', async () => {
  const m = await loadedProgram();
  const find = elementIndex(m);
  for (const [name, args] of [['kx_tick', []], ['kx_click', [find('Panel7')]], ['kx_explanation', [1]]]) {
    const at = call(m, name, args);
    assert.notEqual(at, 0, name);
    m._free(at);
  }
  assert.equal(m._kx_pixels(0, 0, 0, 0, 0, 0, 0, 0), 0, 'the canvas');
  assert.equal(m._kx_pixels(2, 0, 10, 10, 0, 0, 10, 10), 0, 'downscaled');
  const buffer = m._malloc(16);
  assert.equal(m._kx_picture(0, 0, 2, 2, buffer, 16), -1, 'a picture put');
  assert.equal(m._kx_gif(0, 0), -1, 'a frame recorded');
  assert.equal(m._kx_gif(1, 0), -1, 'a GIF begun');
  m._free(buffer);
  assert.match(text(m, call(m, 'kx_dump', ['Timer1', -1])), /"Enabled":true/);
});

test('each string is the caller\'s own, and a record names what the click changed', async () => {
  const m = await loadedProgram();
  const find = elementIndex(m);
  m._free(m._kx_set_scale(1));
  const first = call(m, 'kx_tr', ['Krok']);
  const second = call(m, 'kx_dump', ['Timer1', -1]);
  assert.notEqual(first, second);
  assert.equal(text(m, first), 'Krok', 'still readable after another string was returned');
  m._free(second);

  const record = m._kx_click(find('Panel4'));
  const words = m.HEAP32.subarray(record >> 2);
  const [dirty, changed] = [words[0], words[1]];
  assert.ok(dirty > 0 && changed > 0, `${dirty} rectangles, ${changed} elements`);
  const indices = Array.from(words.subarray(recordHeaderWords + 4 * dirty, recordHeaderWords + 4 * dirty + changed));
  const states = JSON.parse(m.UTF8ToString(record + 4 * (recordHeaderWords + 4 * dirty + changed), words[9])).elements;
  m._free(record);
  assert.equal(states.length, changed);
  indices.forEach((i, n) => {
    assert.deepEqual(states[n], JSON.parse(text(m, m._kx_element(i, 0))).state, `element ${i}`);
  });
  assert.ok(indices.includes(find('Panel4')), 'the selector clicked');
});

// A record's header word, and its JSON text (null when it has none).
function readRecord(m, at) {
  const words = m.HEAP32.subarray(at >> 2);
  const [dirty, changed, bytes] = [words[0], words[1], words[9]];
  const json = bytes > 0 ? JSON.parse(m.UTF8ToString(at + 4 * (recordHeaderWords + 4 * dirty + changed), bytes)) : null;
  const out = { runs: words[4], interval: words[5], request: words[8], json };
  m._free(at);
  return out;
}

test('a record carries the session\'s state only when it changed, and hands back what the page must do itself', async () => {
  const m = await loadedProgram();
  const find = elementIndex(m);
  const { tools } = JSON.parse(text(m, m._kx_describe()));
  const tool = (id) => tools.findIndex((t) => t.id === id);
  m._free(m._kx_set_scale(1));
  m._free(m._kx_click(find('Panel7')));
  const ticked = readRecord(m, m._kx_tick());
  assert.deepEqual([ticked.runs, ticked.interval, ticked.json], [1, 100, null], 'a running tick says nothing of the session');

  const held = readRecord(m, m._kx_choose(tool('pause')));
  assert.equal(held.runs, 0, 'held, the page\'s timer stops');
  assert.deepEqual(held.json.session.tools[tool('pause')], { enabled: true, checked: true, text: 'Pokračovat' });
  assert.equal(held.json.session.tools[tool('step')].enabled, true);
  assert.equal(held.json.session.title, 'Kovarex – pozastaveno');
  assert.equal(readRecord(m, m._kx_tick()).json, null, 'a step\'s tick, states unchanged');

  const slower = readRecord(m, m._kx_set(0, 4));
  assert.deepEqual([slower.runs, slower.interval, slower.json.session.speed], [0, 400, 4]);
  assert.equal(readRecord(m, m._kx_choose(tool('about'))).request, tool('about'));
  assert.equal(readRecord(m, m._kx_choose(tool('pause'))).request, -1);
});

test('a link\'s query is read by the session\'s rules, and the link of the present setting keeps the address\'s other keys', async () => {
  const m = await loadedProgram();
  const lesson = (query) => JSON.parse(text(m, call(m, 'kx_lesson', [query])));
  m._free(m._kx_set_scale(1));
  // A lesson without a zoom shows the fit, which a link leaves unsaid.
  m._free(call(m, 'kx_open_lesson', ['', 0]));
  const read = lesson('?mode=shaper&zoom=9&explain=yes&lang=de&class=3b');
  assert.deepEqual(read.lesson, { lang: 'de', explain: true, tasks: null });
  // The tasks a link names: a built-in set, or a file the page may fetch from its own site only.
  for (const [query, tasks] of [['tasks=schmitt', 'schmitt'], ['tasks=ulohy/moje.txt', 'ulohy/moje.txt'],
                                ['tasks=https://jinde.cz/u.txt', null], ['tasks=//jinde.cz/u.txt', null],
                                ['tasks=../u.txt', null]])
    assert.equal(lesson(query).lesson.tasks, tasks, query);
  assert.equal(read.messages.length, 1);
  assert.match(read.messages[0], /^zoom=9 is ignored; it takes /);
  assert.equal(read.link, 'class=3b&mode=plus&lang=cs', 'reading opens nothing');

  m._free(call(m, 'kx_open_lesson', ['mode=shaper&run&speed=2&zoom=2&class=3b', 0]));
  m._free(call(m, 'kx_open_lesson', ['mode=shaper&run&speed=2&zoom=2&class=3b', 1]));
  assert.equal(lesson('from=board&mode=plus&run=maybe').link, 'from=board&mode=shaper&run&speed=2&zoom=2&lang=cs');
});
