// The program of the site run in Node.js, composited at 1x and animating:
// positive pulses, or the shaper.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { programDir, siteDir } from './paths.mjs';

// The module as the page gets it, nothing called yet: the page hands it the
// .wasm's bytes, and so does this.
export async function loadedProgram() {
  const create = createRequire(import.meta.url)(path.join(siteDir, 'kovarex-core.js'));
  return create({ wasmBinary: readFileSync(path.join(programDir, 'kovarex-core.wasm')) });
}

// The names of the elements, by index, from the program's description.
export function elementIndex(m) {
  const at = m._kx_describe();
  const { elements } = JSON.parse(m.UTF8ToString(at));
  m._free(at);
  return (name) => elements.findIndex((e) => e.name === name);
}

export async function runningProgram(shaper) {
  const m = await loadedProgram();
  const find = elementIndex(m);
  m._free(m._kx_set_scale(1));
  if (shaper) m._free(m._kx_click(find('Panel4')));
  m._free(m._kx_click(find('Panel7')));
  return m;
}

// The words of an event's record before its rectangles (web/src/c_interface.cpp).
export const recordHeaderWords = 11;
