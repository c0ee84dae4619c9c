// The page against the desktop: the same seeded sequences of clicks, keys and
// ticks go through window.kovarex (one of them through the real mouse and
// keyboard) and through kovarex-scenario. After every step the full state dumps
// must be equal, and every few steps the scene's pixels.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { close, imageBytes, launch, oneToOneUrl, openPage } from './lib/browser.mjs';
import { differences, readPng, windowedRects } from './lib/pixels.mjs';
import { runScenario } from './lib/scenario.mjs';
import { scriptLine, sequence } from './lib/sequence.mjs';

const kLength = 60;
const kSceneEvery = 5;
const kApiSeeds = [11, 12, 13, 14];
const kMouseSeed = 21;

let browser;
let shotDir;
before(async () => {
  browser = await launch();
  shotDir = fs.mkdtempSync(path.join(os.tmpdir(), 'kovarex-parity-'));
});
after(async () => {
  await close(browser);
  fs.rmSync(shotDir, { recursive: true, force: true });
});

// The desktop's run of a sequence: a dump before and after every command,
// and a shot every few commands.
function desktopRun(commands, tag) {
  const lines = ['dump'];
  const shots = new Map();
  commands.forEach((c, i) => {
    lines.push(scriptLine(c), 'dump');
    if (i % kSceneEvery === kSceneEvery - 1 || i === commands.length - 1) {
      const file = path.join(shotDir, `${tag}-${i}.png`);
      lines.push(`shot ${file}`);
      shots.set(i, file);
    }
  });
  return { dumps: runScenario(lines), shots };
}

// Where the mouse goes for `click NAME`: the middle of the element's rectangle
// in the page, whether or not it is shown (then whatever lies beneath gets it).
async function centreOf(page, name) {
  return page.evaluate((name) => {
    const e = kovarex.dump(name)[name];
    const node = document.getElementById(name);
    const parent = node ? node.parentElement.closest('[data-element]') : document.getElementById('Panel9');
    const origin = parent.getBoundingClientRect();
    return { x: origin.left + e.Left + Math.floor(e.Width / 2) + 0.5, y: origin.top + e.Top + Math.floor(e.Height / 2) + 0.5 };
  }, name);
}

const kRealKeys = { Tab: 'Tab', Space: 'Space', Return: 'Enter' };

async function perform(page, c, realInput) {
  if (c.op === 'tick') return page.evaluate((n) => kovarex.tick(n), c.arg);
  if (!realInput) {
    return c.op === 'click' ? page.evaluate((n) => kovarex.click(n), c.arg) : page.evaluate((k) => kovarex.key(k), c.arg);
  }
  if (c.op === 'key') return page.keyboard.press(kRealKeys[c.arg]);
  const { x, y } = await centreOf(page, c.arg);
  return page.mouse.click(x, y);
}

async function checkSequence(seed, realInput) {
  const commands = sequence(seed, kLength);
  const desktop = desktopRun(commands, `seed${seed}`);
  const page = await openPage(browser);
  try {
    assert.deepEqual(await page.evaluate(() => kovarex.dump()), desktop.dumps[0], 'before the first command');
    for (let i = 0; i < commands.length; ++i) {
      await perform(page, commands[i], realInput);
      const dump = await page.evaluate(() => kovarex.dump());
      assert.deepEqual(dump, desktop.dumps[i + 1], `seed ${seed}, after command ${i}: ${scriptLine(commands[i])}`);
      if (!desktop.shots.has(i)) continue;
      const shown = readPng(desktop.shots.get(i));
      const scene = await imageBytes(page, 'kovarex.scene()');
      const diff = differences(scene, shown, windowedRects(dump));
      assert.equal(diff.count, 0, `seed ${seed}, scene after command ${i}: ${diff.first.join('; ')}`);
    }
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
}

test('the sequences cover every mode, START/STOP, both buttons, every key and ticks', () => {
  const used = new Set([...kApiSeeds, kMouseSeed].flatMap((s) => sequence(s, kLength).map((c) => c.op === 'tick' ? 'tick' : c.arg)));
  for (const what of ['Panel2', 'Panel3', 'Panel4', 'Panel5', 'Panel6', 'Panel8', 'Panel7', 'Button3', 'Button5',
    'Tab', 'Space', 'Return', 'tick']) assert.ok(used.has(what), what);
});

for (const seed of kApiSeeds) {
  test(`window.kovarex matches kovarex-scenario, seed ${seed}`, { timeout: 180000 }, () => checkSequence(seed, false));
}

test(`the real mouse and keyboard on the HTML elements match kovarex-scenario, seed ${kMouseSeed}`,
  { timeout: 180000 }, () => checkSequence(kMouseSeed, true));

// A link's contrast=1 and the scenario's contrast on draw the same picture:
// the look is the core's, so both shells show every pixel of it alike.
test('a link with contrast=1 shows the picture kovarex-scenario takes with contrast on', { timeout: 60000 }, async () => {
  const commands = [{ op: 'click', arg: 'Panel2' }, { op: 'click', arg: 'Panel7' }, { op: 'tick', arg: 20 }];
  const file = path.join(shotDir, 'contrast.png');
  runScenario(['contrast on', ...commands.map(scriptLine), `shot ${file}`]);
  const page = await openPage(browser, { url: `${oneToOneUrl}&contrast=1` });
  try {
    for (const c of commands) await perform(page, c, false);
    const dump = await page.evaluate(() => kovarex.dump());
    const diff = differences(await imageBytes(page, 'kovarex.scene()'), readPng(file), windowedRects(dump));
    assert.equal(diff.count, 0, diff.first.join('; '));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

// The scope below the program: the page shows the program's own picture, as
// kovarex-scenario writes it, with the noisy input of the link and a cursor
// the mouse dragged; only the sweep, which a saved picture leaves out, differs.
test('the page\'s scope is the desktop\'s picture, its cursor dragged by the mouse', async () => {
  const url = oneToOneUrl.replace('?zoom=1', '?zoom=1&mode=shaper&scope=1&signal=Un:0.6,seed:5');
  const page = await openPage(browser, { url, width: 900, height: 800 });
  try {
    await page.waitForFunction(() => !document.querySelector('canvas.scope').hidden);
    const box = await page.$eval('canvas.scope', (c) => {
      const r = c.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const column = 500;
    const x = box.left + (column + 0.5) * (box.width / 633);
    await page.mouse.move(box.left + 0.8 * box.width, box.top + box.height / 2);
    await page.mouse.down();
    await page.mouse.move(x, box.top + box.height / 2, { steps: 3 });
    await page.mouse.up();
    const shown = await imageBytes(page, 'document.querySelector("canvas.scope").getContext("2d").getImageData(0, 0, 633, 232)');
    const file = path.join(shotDir, 'scope.png');
    runScenario(['click Panel4', 'set Un 0.6', 'set seed 5', 'scope on', `cursor B ${((column - 60) / 562) * 14.4}`,
                 `scopeshot ${file}`]);
    const sweep = { left: 60, top: 0, width: 1, height: 232 };
    const d = differences(shown, readPng(file), [sweep]);
    assert.equal(d.count, 0, d.first.join('; '));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
