// Where the tests find the built site and kovarex-scenario: from the
// environment (ctest sets both), else the default build folders.
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

export const siteDir = path.resolve(process.env.KOVAREX_SITE || path.join(root, 'build-web/site'));
export const scenarioPath = path.resolve(process.env.KOVAREX_SCENARIO ||
  path.join(root, 'build-test/tools/scenario/kovarex-scenario'));
export const siteUrl = 'file://' + path.join(siteDir, 'index.html');
