// Lets the page animate in a headed Chromium for a while and reports, once a
// minute, the JavaScript heap in use and the private memory of the page's
// renderer processes, then the growth from the first minute to the end, the
// renderer's CPU in between, and the memory after a full garbage collection.
// Usage (see docs/performance.md): xvfb-run -a -s '-screen 0 1024x768x24' \
//   node tests/web/soak.mjs [seconds, default 600] [mode element, default Panel4 (the shaper)]
import { close, launch } from './lib/browser.mjs';
import { siteDir } from './lib/paths.mjs';
import { processTree } from './lib/processes.mjs';
import { serve } from './lib/server.mjs';

const seconds = Number(process.argv[2] || 600);
const mode = process.argv[3] || 'Panel4';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const server = await serve(siteDir);
const browser = await launch({ headless: false, defaultViewport: null, args: ['--window-size=700,480'] });
const page = (await browser.pages())[0];
await page.goto(server.url);
await page.waitForFunction(() => window.kovarex !== undefined);
await page.evaluate((mode) => { kovarex.click(mode); kovarex.click('Panel7'); }, mode);
const cdp = await page.createCDPSession();
await cdp.send('Performance.enable');

// The private memory (RssAnon) of this browser's renderer processes together
// (the page's and any spare one Chromium keeps ready).
const privateKb = () => processTree([browser.process().pid])
  .filter((p) => p.cmdline().includes('--type=renderer'))
  .reduce((sum, p) => sum + Number(/RssAnon:\s+(\d+)/.exec(p.status())?.[1] || 0), 0);
const metrics = async () => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));

const samples = [];
for (let t = 60; t <= seconds; t += 60) {
  await sleep(60000);
  const m = await metrics();
  samples.push({ t, heapKb: Math.round(m.JSHeapUsedSize / 1024), privateKb: privateKb(), cpu: m.ProcessTime });
  const s = samples.at(-1);
  console.log(`${String(t).padStart(5)} s  JS heap ${s.heapKb} kB  renderers private memory (RssAnon) ${s.privateKb} kB`);
}
// Between two full collections the renderer's memory creeps up with garbage
// of the page's own timer; one forced collection at the end tells garbage from
// memory that is really held.
await cdp.send('HeapProfiler.enable');
await cdp.send('HeapProfiler.collectGarbage');
await sleep(5000);
const collectedKb = privateKb();
await close(browser);
await server.close();

const first = samples[0];
const last = samples.at(-1);
const span = last.t - first.t;
console.log(`growth from minute 1 to ${last.t} s: JS heap ${last.heapKb - first.heapKb} kB, renderers private memory (RssAnon) ${last.privateKb - first.privateKb} kB`);
if (span > 0) console.log(`renderer CPU over those ${span} s: ${(last.cpu - first.cpu).toFixed(2)} s = ${((last.cpu - first.cpu) / span * 100).toFixed(2)} % of one core`);
console.log(`after a full garbage collection: renderers private memory (RssAnon) ${collectedKb} kB, ${collectedKb - first.privateKb} kB against minute 1`);
