// Runs a script through the desktop's kovarex-scenario and returns its dumps.
import { spawnSync } from 'node:child_process';
import { scenarioPath } from './paths.mjs';

export function runScenario(lines) {
  const run = spawnSync(scenarioPath, [], {
    input: lines.join('\n') + '\n',
    encoding: 'utf8',
    maxBuffer: 256 * 1024 * 1024,
  });
  if (run.error) throw run.error;
  if (run.status !== 0) throw new Error(`kovarex-scenario exited with ${run.status}: ${run.stderr}`);
  return run.stdout.split('\n').filter((l) => l.length > 0).map((l) => JSON.parse(l));
}
