// Where the tests find the built site and kovarex-scenario: from the
// environment (ctest sets both), else the default build folders.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

export const siteDir = path.resolve(process.env.KOVAREX_SITE || path.join(root, 'build-web/site'));
export const scenarioPath = path.resolve(process.env.KOVAREX_SCENARIO ||
  path.join(root, 'build-test/tools/scenario/kovarex-scenario'));
// The program as emscripten writes it, beside the site: its .wasm, which the
// site carries only in kovarex-core-wasm.js.
export const programDir = path.join(siteDir, '..', 'program');
export const siteUrl = 'file://' + path.join(siteDir, 'index.html');
