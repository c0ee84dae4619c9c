// The rectangles the page puts on its canvas at 1x on each of a number of
// running ticks, as the program reports them after each tick: what the damage
// page of budgets.mjs repaints, so that Chromium's share of showing the
// animation can be told from the page's own work. Prints one JSON array, an
// array of [left, top, width, height] per tick.
// Usage: node --no-experimental-fetch tests/web/tick_areas.mjs pulses|shaper TICKS
import { recordHeaderWords, runningProgram } from './lib/node_program.mjs';

const [mode, ticksArg] = process.argv.slice(2);
if (!['pulses', 'shaper'].includes(mode) || !(Number(ticksArg) > 0))
  throw new Error('usage: node --no-experimental-fetch tests/web/tick_areas.mjs pulses|shaper TICKS');

const m = await runningProgram(mode === 'shaper');
const ticks = [];
for (let i = 0; i < Number(ticksArg); ++i) {
  // The record's first word counts the rectangles that follow its header.
  const record = m._kx_tick();
  const n = m.HEAP32[record >> 2];
  const at = (record >> 2) + recordHeaderWords;
  const rects = [];
  for (let r = 0; r < n; ++r) rects.push(Array.from(m.HEAP32.subarray(at + 4 * r, at + 4 * r + 4)));
  m._free(record);
  ticks.push(rects);
}
console.log(JSON.stringify(ticks));
