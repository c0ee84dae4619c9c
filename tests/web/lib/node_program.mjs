// The program of the site run in Node.js (which must be started with
// --no-experimental-fetch, so that the program reads its .wasm from the disk),
// composited at 1x and animating: positive pulses, or the shaper.
import { createRequire } from 'node:module';
import path from 'node:path';
import { siteDir } from './paths.mjs';

export async function runningProgram(shaper) {
  const create = createRequire(import.meta.url)(path.join(siteDir, 'kovarex-core.js'));
  const m = await create();
  m._kx_start();
  m._kx_set_scale(1);
  const find = m.cwrap('kx_find', 'number', ['string']);
  if (shaper) m._kx_click(find('Panel4'));
  m._kx_click(find('Panel7'));
  return m;
}
