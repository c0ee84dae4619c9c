// A running tick in WebAssembly against the native kovarex_bench, the same
// work on both sides: the handler, its paints and the recomposition of what it
// invalidated, as BM_Tick at scale 1, and the record the page reads after it. What the page adds to a tick (the RGBA
// of the canvas, the GIF's picture) is not asked for here, so the program
// does none of it; the CPU budget measures the page whole. CPU
// time on both sides, measured in turns for a number of rounds. Prints one
// JSON object: for each mode, every round's microseconds per tick.
// budgets.mjs runs this under taskset on one core: left free to move between
// cores, the same tick varies several-fold from round to round (the figures
// are in docs/performance.md).
// Usage: node --no-experimental-fetch tests/web/tick_cost.mjs path/to/kovarex_bench [rounds]
import { execFileSync } from 'node:child_process';
import { runningProgram } from './lib/node_program.mjs';

const [nativeBench, roundsArg] = process.argv.slice(2);
const rounds = Number(roundsArg || 7);
if (!nativeBench) throw new Error('usage: node --no-experimental-fetch tests/web/tick_cost.mjs path/to/kovarex_bench [rounds]');

async function wasmTicker(shaper) {
  const m = await runningProgram(shaper);
  // Warm: V8 first runs WebAssembly from a quick baseline compile and swaps in
  // optimised code for hot functions in the background.
  for (let i = 0; i < 3000; ++i) m._free(m._kx_tick());
  await new Promise((r) => setTimeout(r, 500));
  return () => {
    const n = 5000;
    const t0 = process.cpuUsage();
    for (let i = 0; i < n; ++i) m._free(m._kx_tick());
    const used = process.cpuUsage(t0);
    return (used.user + used.system) / n;
  };
}

function nativeTicks() {
  const out = execFileSync(nativeBench, ['--benchmark_filter=BM_Tick/shaper:./scale:1$', '--benchmark_format=json'],
    { encoding: 'utf8' });
  const byName = {};
  for (const b of JSON.parse(out).benchmarks) byName[b.run_name] = b.cpu_time * { ns: 1e-3, us: 1, ms: 1e3 }[b.time_unit];
  return { pulses: byName['BM_Tick/shaper:0/scale:1'], shaper: byName['BM_Tick/shaper:1/scale:1'] };
}

const tickers = { pulses: await wasmTicker(false), shaper: await wasmTicker(true) };
const result = { pulses: [], shaper: [] };
for (let r = 0; r < rounds; ++r) {
  const native = nativeTicks();
  for (const [mode, tick] of Object.entries(tickers)) result[mode].push({ wasm: tick(), native: native[mode] });
}
console.log(JSON.stringify(result));
