// The page's sound: the built module's records name a sound per event, and
// the page's Sound turns each into one oscillator through a fake AudioContext.
import assert from 'node:assert/strict';
import { test } from 'node:test';
import { Sound } from '../../web/page/sound.js';
import { elementIndex, loadedProgram } from './lib/node_program.mjs';

// An AudioContext that keeps what was asked of it.
function fakeContext() {
  const context = { currentTime: 2, state: 'running', destination: {}, started: [], made: 0 };
  const param = () => {
    const calls = [];
    const p = { calls };
    for (const name of ['setValueAtTime', 'linearRampToValueAtTime', 'exponentialRampToValueAtTime'])
      p[name] = (value, time) => calls.push({ name, value, time });
    return p;
  };
  context.createGain = () => ({ gain: param(), connect: (next) => next });
  context.createOscillator = () => {
    const o = { frequency: param(), connect: (next) => next };
    o.start = (at) => context.started.push({ oscillator: o, at });
    o.stop = (at) => { o.stoppedAt = at; };
    return o;
  };
  return context;
}

const kSoundWord = 10;

test('each sound the records name starts one oscillator gliding between its frequencies, and none before a gesture', async () => {
  const m = await loadedProgram();
  const find = elementIndex(m);
  const at = m._kx_describe();
  const { tools, sounds, attackMs } = JSON.parse(m.UTF8ToString(at));
  m._free(at);
  const contexts = [];
  const sound = new Sound({ tones: sounds, attackMs, makeContext: () => { const c = fakeContext(); contexts.push(c); return c; } });
  const named = [];
  const follow = (record) => {
    const index = m.HEAP32[(record >> 2) + kSoundWord];
    m._free(record);
    if (index !== 0) named.push(index);
    sound.play(index);
  };
  m._free(m._kx_set_scale(1));
  const soundTool = tools.findIndex((t) => t.id === 'sound');
  assert.ok(soundTool >= 0);
  follow(m._kx_choose(soundTool));
  follow(m._kx_click(find('Panel7')));
  for (let i = 0; i < 12; ++i) follow(m._kx_tick());
  assert.equal(named.length, 1, 'the output settles high once');
  assert.equal(contexts.length, 0, 'no context before a gesture');
  sound.unlock();
  follow(m._kx_click(find('Button3')));
  follow(m._kx_click(find('Button3')));
  follow(m._kx_click(find('Button5')));
  for (let i = 0; i < 20; ++i) follow(m._kx_tick());
  follow(m._kx_click(find('Panel7')));
  const [rising, falling, click] = [1, 2, 3];
  assert.deepEqual(named, [rising, falling, click, rising]);
  assert.equal(contexts.length, 1, 'one context for every sound');
  const started = contexts[0].started;
  assert.equal(started.length, 3);
  const glide = (s) => {
    const calls = s.oscillator.frequency.calls;
    return [calls[0].value, calls.at(-1).value, +(s.oscillator.stoppedAt - s.at).toFixed(3)];
  };
  assert.deepEqual(started.map(glide), [[660, 440, 0.12], [1500, 1500, 0.01], [440, 660, 0.12]]);
  m._free(m._kx_choose(soundTool));
  m._free(m._kx_click(find('Panel7')));
  for (let i = 0; i < 12; ++i) follow(m._kx_tick());
  assert.equal(started.length, 3, 'sound off: silence');
});

test('without Web Audio the page stays silent', () => {
  const sound = new Sound({ tones: [null, { from: 440, to: 660, ms: 120, gainPercent: 20 }], attackMs: 5, makeContext: null });
  sound.unlock();
  assert.doesNotThrow(() => sound.play(1));
});
