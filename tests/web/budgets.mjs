// Measures the browser edition's budgets and prints them as a Markdown table:
//   site size; first frame after navigation from 127.0.0.1; a running tick in
//   WebAssembly against the native kovarex_bench; the animating page's CPU in
//   Chromium under Xvfb against the floor page, which redraws one 30 x 30
//   square of a 633 x 377 canvas every 100 ms, open side by side.
// Usage (see docs/performance.md): xvfb-run -a -s '-screen 0 2900x600x24' \
//   node tests/web/budgets.mjs path/to/kovarex_bench [--only=size,tick,first,cpu]
// (kovarex_bench is needed for the tick only)
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { close, launch } from './lib/browser.mjs';
import { siteDir } from './lib/paths.mjs';
import { processTree } from './lib/processes.mjs';
import { serve } from './lib/server.mjs';

const nativeBench = process.argv.slice(2).find((a) => !a.startsWith('--'));
const only = (process.argv.find((a) => a.startsWith('--only=')) || '--only=size,tick,first,cpu').slice(7).split(',');
const unknown = only.filter((name) => !['size', 'tick', 'first', 'cpu'].includes(name));
if (unknown.length > 0) throw new Error(`unknown budget ${unknown.join(', ')}: size, tick, first or cpu`);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Each row: what, the figure, the limit as printed, and whether it is met
// (null for a reference row that has no limit). A missed limit makes the
// script exit with status 1 after the table.
const rows = [];

// 1. Every file of the site, uncompressed.
if (only.includes('size')) {
  const siteBytes = fs.readdirSync(siteDir).reduce((sum, f) => sum + fs.statSync(path.join(siteDir, f)).size, 0);
  rows.push(['site size, all files', `${(siteBytes / 1024).toFixed(1)} kB`, '≤ 1 MB', siteBytes <= 1024 * 1024]);
}

// 2. A running tick in WebAssembly against the native one (tick_cost.mjs), on
// one core; the median round's ratio is reported, since other work on a shared
// machine moves both sides.
if (only.includes('tick')) {
  if (!nativeBench) throw new Error('the tick budget needs the path to kovarex_bench');
  const core = String(os.cpus().length - 1);
  const tickCost = fileURLToPath(new URL('tick_cost.mjs', import.meta.url));
  // Without its fetch, Node.js lets the program read its .wasm from the disk.
  const rounds = JSON.parse(execFileSync('taskset', ['-c', core, process.execPath, '--no-experimental-fetch', tickCost, nativeBench],
                                         { encoding: 'utf8' }));
  for (const [mode, label] of [['pulses', 'positive pulses'], ['shaper', 'shaper']]) {
    const byRatio = rounds[mode].map((x) => ({ ...x, ratio: x.wasm / x.native })).sort((a, b) => a.ratio - b.ratio);
    const mid = byRatio[Math.floor(byRatio.length / 2)];
    rows.push([`running tick, ${label}: WebAssembly / native (on one core)`,
      `${mid.wasm.toFixed(1)} µs / ${mid.native.toFixed(1)} µs CPU = ${mid.ratio.toFixed(2)}× ` +
      `(rounds ${byRatio.map((x) => x.ratio.toFixed(2)).join(', ')})`,
      '≤ 2×', mid.ratio <= 2]);
  }
}

// 3. First frame: from the start of navigation to the frame after the first
// copy to the canvas, each load in a fresh tab, the site served from 127.0.0.1
// by the same server as scripts/web.sh's, in a process of its own.
if (only.includes('first')) {
  const httpServer = spawn('python3', ['-m', 'http.server', '8089', '--bind', '127.0.0.1', '--directory', siteDir], { stdio: 'ignore' });
  await sleep(1500);
  const headless = await launch();
  const firstFrames = [];
  for (let i = 0; i < 10; ++i) {
    const page = await headless.newPage();
    await page.goto('http://127.0.0.1:8089/');
    await page.waitForFunction(() => performance.getEntriesByName('kovarex-first-frame').length > 0);
    firstFrames.push(await page.evaluate(() => performance.getEntriesByName('kovarex-first-frame')[0].startTime));
    await page.close();
  }
  await close(headless);
  httpServer.kill();
  const worst = Math.max(...firstFrames);
  rows.push(['first frame after navigation (median / worst of 10)',
    `${median(firstFrames).toFixed(0)} ms / ${worst.toFixed(0)} ms`, '≤ 500 ms, every load', worst <= 500]);
}

// 4. CPU side by side: the pages animate at once, each in a window of its own,
// and take turns in the windows, so that each page spends as long in every
// window as the others. Which window a page is in weighs on what it costs:
// the same page twice, in the first and the last of three windows, came out a
// tenth of the plain page apart with the windows stacked as Chromium opens
// them, and still up to 0.04 apart side by side. Taking turns evens that out. Two
// measures: (a) the renderer process of each page, the windows side by side,
// none covering another, in one headed Chromium on the Xvfb display this script
// runs under; (b) everything each page costs, a Chromium instance each on an
// Xvfb display of its own: all of its browser's processes (browser, GPU/display
// compositor, renderer) and its X server. Beside Kovarex and the plain page
// runs a floor page: the same canvas as Kovarex's (opaque, low-latency,
// 633 x 377) with one 30 x 30 square redrawn every 100 ms and nothing else,
// which is what Chromium itself costs for any page that shows a changing canvas
// of that size. A damage page, the same canvas, puts on it every 100 ms just
// the rectangles Kovarex's page puts on its canvas on that tick (tick_areas.mjs
// reads them from the program beforehand) and does nothing else: what Chromium
// costs to show the animation's changes, without the program.
const canvasPage = (options, redraw) => `<!doctype html><canvas width="633" height="377"></canvas><script>
  const ctx = document.querySelector('canvas').getContext('2d', ${options});
  const frames = [0, 1].map((f) => {
    const image = ctx.createImageData(633, 377);
    for (let p = 0; p < image.data.length; p += 4) {
      image.data[p] = ((p >> 2) % 633) ^ (f * 255); image.data[p + 1] = 128; image.data[p + 2] = 64; image.data[p + 3] = 255;
    }
    return image;
  });
  let frame = 0;
  setInterval(() => ctx.putImageData(frames[frame++ % 2], 0, 0, ${redraw}), 100);
</script>`;
// `ticks`: for each tick, the [left, top, width, height] rectangles to put.
const damagePage = (ticks) => canvasPage('{ desynchronized: true, alpha: false }', '0, 0, 0, 0')
  .replace(/setInterval\(.*\);/, `const ticks = ${JSON.stringify(ticks)};
  let tick = 0;
  setInterval(() => {
    const image = frames[tick % 2];
    for (const [left, top, width, height] of ticks[tick++ % ticks.length]) ctx.putImageData(image, 0, 0, left, top, width, height);
  }, 100);`);
const pageFiles = {
  plain: canvasPage('{}', '0, 0, 633, 377'),
  floor: canvasPage('{ desynchronized: true, alpha: false }', '300, 170, 30, 30'),
  damage: '',  // written for each mode
};
const server = await serve(siteDir);
// Kovarex at 1x, 633 x 377 like the floor and the plain pages: in a window of
// 700 pixels its fit would be a fractional scale, which adds the browser's
// smooth downscale of the picture to what is compared.
const urls = { kovarex: server.url.replace('127.0.0.1', 'localhost') + '?zoom=1' };
for (const [name, html] of Object.entries(pageFiles)) {
  const file = path.resolve(siteDir, '..', `${name}-canvas.html`);
  fs.writeFileSync(file, html);
  urls[name] = 'file://' + file;
}
const pageNames = Object.keys(urls);

// Every page visits every window this many times.
const kRotations = 2;
const kWindowSeconds = 20;
const kWindow = { width: 700, height: 480, gap: 20 };

// Shows `name` in a window's tab and starts it animating.
async function show(page, name, mode) {
  await page.goto(urls[name]);
  if (name !== 'kovarex') return;
  await page.waitForFunction(() => window.kovarex !== undefined);
  await page.evaluate((mode) => { if (mode) kovarex.click(mode); kovarex.click('Panel7'); }, mode);
}

// Turn t shows page (w + t) mod n in window w; each turn measures every
// window's CPU seconds over `seconds`. slots[w].open(name) shows a page and
// returns a function that reads the CPU seconds used so far. The result: for
// each page, its share of a core in each turn.
async function inTurns(slots, seconds) {
  const shares = Object.fromEntries(pageNames.map((n) => [n, []]));
  for (let turn = 0; turn < kRotations * pageNames.length; ++turn) {
    const names = slots.map((_, w) => pageNames[(w + turn) % pageNames.length]);
    const readers = [];
    for (const [w, slot] of slots.entries()) readers.push(await slot.open(names[w]));
    await sleep(2000);
    const before = await Promise.all(readers.map((read) => read()));
    await sleep(seconds * 1000);
    const after = await Promise.all(readers.map((read) => read()));
    names.forEach((name, w) => shares[name].push((after[w] - before[w]) / seconds));
  }
  return shares;
}

async function renderersInTurns(seconds, mode) {
  const browser = await launch({ headless: false, defaultViewport: null,
                                 args: ['--site-per-process', `--window-size=${kWindow.width},${kWindow.height}`] });
  const cdp = await browser.target().createCDPSession();
  const slots = [];
  for (let w = 0; w < pageNames.length; ++w) {
    const url = `about:blank#window${w}`;
    const { targetId } = await cdp.send('Target.createTarget', { url, newWindow: true });
    const { windowId } = await cdp.send('Browser.getWindowForTarget', { targetId });
    const left = w * (kWindow.width + kWindow.gap);
    await cdp.send('Browser.setWindowBounds', { windowId, bounds: { left, top: 0, width: kWindow.width, height: kWindow.height } });
    const page = await (await browser.waitForTarget((t) => t.url() === url)).page();
    const screenWidth = await page.evaluate(() => screen.width);
    if (screenWidth < left + kWindow.width) throw new Error(`the screen is ${screenWidth} pixels wide: the windows need ${left + kWindow.width}`);
    let metrics = null;
    slots.push({
      async open(name) {
        await show(page, name, mode);
        // A page from another site runs in a new renderer process: a new
        // session reads its metrics, and the last turn's goes.
        if (metrics !== null) await metrics.detach();
        metrics = await page.createCDPSession();
        await metrics.send('Performance.enable');
        const session = metrics;
        return async () => (await session.send('Performance.getMetrics')).metrics.find((m) => m.name === 'ProcessTime').value;
      },
    });
  }
  const shares = await inTurns(slots, seconds);
  await close(browser);
  return shares;
}

// CPU seconds used so far by some processes and all their descendants.
const treeCpu = (rootPids) => processTree(rootPids).reduce((sum, p) => sum + p.cpu, 0);

async function xvfbStack(display) {
  const xvfb = spawn('Xvfb', [`:${display}`, '-screen', '0', '800x600x24', '-nolisten', 'tcp'], { stdio: 'ignore' });
  await sleep(1000);
  const browser = await launch({ headless: false, defaultViewport: null, args: [`--window-size=${kWindow.width},${kWindow.height}`],
                                 env: { ...process.env, DISPLAY: `:${display}` } });
  const page = (await browser.pages())[0];
  return { xvfb, browser, page, pids: [xvfb.pid, browser.process().pid] };
}

async function stacksInTurns(seconds, mode) {
  let display = 90 + Math.floor(Math.random() * 400);
  const stacks = [];
  for (let w = 0; w < pageNames.length; ++w) stacks.push(await xvfbStack(display++));
  const slots = stacks.map((s) => ({
    async open(name) {
      await show(s.page, name, mode);
      return async () => treeCpu(s.pids);
    },
  }));
  const shares = await inTurns(slots, seconds);
  for (const s of stacks) {
    await close(s.browser);
    s.xvfb.kill();
  }
  return shares;
}

// A page's CPU over all turns against the floor page's over the same turns,
// and that ratio turn by turn.
const sum = (xs) => xs.reduce((a, b) => a + b, 0);
const ratio = (shares, page) => sum(shares[page]) / sum(shares.floor);
function percent(shares, page) {
  const mean = (xs) => sum(xs) / xs.length;
  const ratios = shares[page].map((x, t) => x / shares.floor[t]);
  return `${(mean(shares[page]) * 100).toFixed(2)} % / ${(mean(shares.floor) * 100).toFixed(2)} % of a core = ` +
    `${ratio(shares, page).toFixed(2)}× (turns ${ratios.map((r) => r.toFixed(2)).join(', ')})`;
}
// The limit of Kovarex / floor page for each measure: what Chromium must do for
// any changing canvas of that size, and a little for the program's own work.
const kCpuLimits = { 'renderer process': 1.25, 'browser + X server': 1.35 };
const kTurns = `${kRotations * pageNames.length} turns × ${kWindowSeconds} s`;
// The rectangles of a minute of running ticks of a mode, for the damage page.
function tickAreas(mode) {
  const script = fileURLToPath(new URL('tick_areas.mjs', import.meta.url));
  return JSON.parse(execFileSync(process.execPath, ['--no-experimental-fetch', script, mode, '600'], { encoding: 'utf8' }));
}
for (const [label, mode] of only.includes('cpu') ? [['positive pulses', null], ['shaper', 'Panel4']] : []) {
  fs.writeFileSync(new URL(urls.damage), damagePage(tickAreas(mode === 'Panel4' ? 'shaper' : 'pulses')));
  const measures = [['browser + X server', stacksInTurns]];
  if (process.env.DISPLAY) measures.unshift(['renderer process', renderersInTurns]);
  for (const [what, measure] of measures) {
    const shares = await measure(kWindowSeconds, mode);
    const limit = kCpuLimits[what];
    rows.push([`${what} CPU, ${label}: Kovarex / floor page (${kTurns})`, percent(shares, 'kovarex'), `≤ ${limit}×`,
      // judged at the two decimals printed, so that the table and the verdict agree
      Number(ratio(shares, 'kovarex').toFixed(2)) <= limit]);
    rows.push([`${what} CPU, same run: plain page / floor page`, percent(shares, 'plain'), '(reference)', null]);
    rows.push([`${what} CPU, same run: damage page (Kovarex's canvas changes, no program) / floor page`,
      percent(shares, 'damage'), '(reference)', null]);
  }
}
for (const url of Object.values(urls).filter((u) => u.startsWith('file://'))) fs.rmSync(new URL(url));
await server.close();

console.log(`load average at the end: ${fs.readFileSync('/proc/loadavg', 'utf8').split(' ').slice(0, 3).join(' ')}`);
console.log('| budget | measured | limit | met |\n|---|---|---|---|');
for (const [what, measured, limit, met] of rows)
  console.log(`| ${what} | ${measured} | ${limit} | ${met === null ? '' : met ? 'yes' : 'NO'} |`);
const missed = rows.filter((r) => r[3] === false);
if (missed.length > 0) {
  console.error(`budgets missed: ${missed.map((r) => r[0]).join('; ')}`);
  process.exitCode = 1;
}
