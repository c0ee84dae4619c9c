import { spawn } from 'node:child_process';
import { launch, close } from './lib/browser.mjs';
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const srv = spawn('python3', ['-m', 'http.server', '8089', '--bind', '127.0.0.1', '--directory', process.env.SITE], { stdio: 'ignore' });
await sleep(1200);
const b = await launch();
const profile = process.argv.includes('--profile');
if (process.argv.includes('--warm')) { const w = await b.newPage(); await w.goto('about:blank'); await w.close(); }
for (let i = 0; i < 10; ++i) {
  const page = await b.newPage();
  let cdp;
  if (profile && i === 0) { cdp = await page.target().createCDPSession(); await cdp.send('Profiler.enable'); await cdp.send('Profiler.setSamplingInterval', { interval: 200 }); await cdp.send('Profiler.start'); }
  await page.goto('http://127.0.0.1:8089/');
  await page.waitForFunction(() => performance.getEntriesByName('kovarex-first-frame').length > 0);
  const t = await page.evaluate(() => { const n = performance.getEntriesByType('navigation')[0]; const marks = performance.getEntriesByType('mark').map((m) => `${m.name}=${m.startTime.toFixed(0)}`); return `resp=${n.responseEnd.toFixed(0)} dcl=${n.domContentLoadedEventEnd.toFixed(0)} load=${n.loadEventEnd.toFixed(0)} ${marks.join(' ')}`; });
  console.log(t);
  if (cdp) {
    const { profile: p } = await cdp.send('Profiler.stop');
    const self = new Map(); const dt = p.timeDeltas; const idx = new Map(p.nodes.map((n) => [n.id, n]));
    p.samples.forEach((s, k) => { const n = idx.get(s); const key = `${n.callFrame.functionName || '(anon)'} ${n.callFrame.url.split('/').pop()}:${n.callFrame.lineNumber}`; self.set(key, (self.get(key) || 0) + (dt[k] || 0)); });
    [...self.entries()].sort((a, c) => c[1] - a[1]).slice(0, 25).forEach(([k, v]) => console.log((v / 1000).toFixed(1).padStart(7), k));
  }
  await page.close();
}
await close(b); srv.kill();
