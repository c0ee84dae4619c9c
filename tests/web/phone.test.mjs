// The page on a phone upright: the column of modes in a row above the scene,
// nothing wider than the screen, every target big enough for a finger, and a
// tap in the middle of each doing what kovarex-scenario's click does.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { close, launch, openPage } from './lib/browser.mjs';
import { siteUrl } from './lib/paths.mjs';
import { runScenario } from './lib/scenario.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await close(browser); });

const kPhones = [{ width: 320, height: 640, scale: 2 }, { width: 390, height: 844, scale: 3 },
                 { width: 430, height: 932, scale: 3 }];
// The program's targets, then the page's own controls.
const kProgramTargets = ['Panel7', 'Panel2', 'Panel3', 'Panel6', 'Panel8', 'Panel4', 'Panel5', 'Button3', 'Button5'];
const kPageTargets = ['.language', '.explanation-toggle', '.menu-button'];
// Taps in order; a trigger button is tapped while its mode shows it.
const kTaps = ['Panel7', 'Button5', 'Button3', 'Panel3', 'Button3', 'Panel6', 'Panel8', 'Panel4', 'Panel5', 'Panel2', 'Panel7'];

// Each visible target's box and whether its middle, and the corners of the
// 24 px square around it, hit the target itself.
function targets(page) {
  return page.evaluate((ids, selectors) => {
    const nodes = [...ids.map((id) => document.getElementById(id)), ...selectors.map((s) => document.querySelector(s))];
    return nodes.filter((n) => n.getClientRects().length > 0).map((n) => {
      const r = n.getBoundingClientRect();
      const x = r.left + r.width / 2;
      const y = r.top + r.height / 2;
      const hits = [[0, 0], [-11.5, -11.5], [11.5, -11.5], [-11.5, 11.5], [11.5, 11.5]]
        .map(([dx, dy]) => n.contains(document.elementFromPoint(x + dx, y + dy)));
      return { name: n.id || n.className, width: r.width, height: r.height, hits };
    });
  }, kProgramTargets, kPageTargets);
}

for (const phone of kPhones) {
  test(`${phone.width} × ${phone.height} at ${phone.scale}x: a row above the scene, no scrolling across, targets of 24 px`, async () => {
    const page = await openPage(browser, { url: siteUrl, ...phone });
    try {
      const placed = await page.evaluate(() => {
        const row = document.querySelector('.column-row').getBoundingClientRect();
        const canvas = document.querySelector('canvas').getBoundingClientRect();
        const shown = document.getElementById('Panel1').getBoundingClientRect();
        const de = document.documentElement;
        const stage = document.getElementById('stage');
        // What shows: every box in the program's area as the screen has it.
        const right = Math.max(...[...stage.querySelectorAll('*')].map((n) => n.getBoundingClientRect().right));
        return { rowBottom: row.bottom, columnInRow: shown.bottom <= row.bottom, sceneTop: canvas.top,
                 sceneRight: canvas.right, across: Math.max(de.scrollWidth, right),
                 scrollsAcross: getComputedStyle(stage).overflowX !== 'hidden' && stage.scrollWidth > stage.clientWidth };
      });
      assert.ok(placed.columnInRow, 'the column is in the row');
      assert.ok(placed.sceneTop >= placed.rowBottom - 0.5, 'the scene is below the row');
      assert.ok(placed.across <= phone.width + 0.5, `nothing is wider than the screen (${placed.across})`);
      assert.equal(placed.scrollsAcross, false);
      assert.ok(placed.sceneRight <= phone.width + 0.5 && placed.sceneRight >= phone.width - 2,
        `the scene fills the width (its right edge at ${placed.sceneRight})`);
      const found = await targets(page);
      assert.equal(found.length, kProgramTargets.length + kPageTargets.length);
      for (const t of found) {
        assert.ok(t.width >= 24 && t.height >= 24, `${t.name} is ${t.width} × ${t.height}`);
        assert.deepEqual(t.hits, [true, true, true, true, true], `${t.name} takes the taps around its middle`);
      }
      // The captions at the page's size, not the scene's.
      const smallest = await page.evaluate(() => Math.min(...[...document.querySelectorAll('.column-row .element')]
        .map((n) => parseFloat(getComputedStyle(n).fontSize))));
      assert.ok(smallest >= 13, `the row's captions are ${smallest} px`);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

test('at 390 px a tap in the middle of each target does what kovarex-scenario\'s click does', async () => {
  const desktop = runScenario(kTaps.flatMap((name) => [`click ${name}`, 'dump']));
  const page = await openPage(browser, { url: siteUrl, ...kPhones[1] });
  try {
    for (let i = 0; i < kTaps.length; ++i) {
      const middle = await page.evaluate((id) => {
        const r = document.getElementById(id).getBoundingClientRect();
        return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
      }, kTaps[i]);
      await page.mouse.click(middle.x, middle.y);
      assert.deepEqual(await page.evaluate(() => kovarex.dump()), desktop[i], `after tap ${i} on ${kTaps[i]}`);
    }
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test('wide windows keep the column in the scene', async () => {
  const page = await openPage(browser, { url: siteUrl, width: 600, height: 500 });
  try {
    const shown = await page.evaluate(() => ({
      row: document.querySelector('.column-row') !== null,
      inScene: document.getElementById('Panel9').contains(document.getElementById('Panel1')),
      clip: document.getElementById('Panel9').style.clipPath,
    }));
    assert.deepEqual(shown, { row: false, inScene: true, clip: '' });
    // Narrowed, the row comes; widened again, the scene is as it was.
    await page.setViewport({ width: 390, height: 500 });
    await page.waitForFunction(() => document.querySelector('.column-row') !== null);
    await page.setViewport({ width: 600, height: 500 });
    await page.waitForFunction(() => document.querySelector('.column-row') === null);
    assert.ok(await page.evaluate(() => document.getElementById('Panel9').contains(document.getElementById('Panel1'))));
  } finally {
    await page.close();
  }
});

// A phone has neither the switch above the program (no room) nor the key E:
// the menu's folded group "Obvod" has the entry, and the scope's is in
// "Ovládání"; taps open both, and the menu stays beneath its button.
test('at 390 × 844 with touch, taps in the menu open the panel "Pokus" and the scope', async () => {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  try {
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await page.goto(siteUrl);
    await page.waitForFunction(() => window.kovarex !== undefined);
    await page.evaluate(() => kovarex.pause());
    assert.equal(await page.$eval('.experiment-toggle', (n) => n.getClientRects().length), 0, 'no switch on a phone');
    const unfold = async (title) => {
      const id = await page.$$eval('[role=menu] [aria-expanded]', (os, t) => os.find((o) => o.textContent.startsWith(t)).id, title);
      await page.tap(`#${id}`);
    };
    await page.tap('.menu-button');
    await unfold('Obvod');
    const entry = await page.$eval('#menu-experiment-narrow', (n) => {
      const r = n.getBoundingClientRect();
      const b = document.querySelector('.menu-button').getBoundingClientRect();
      return { text: n.firstChild.textContent, height: r.height, inside: r.left >= 0 && r.right <= innerWidth,
               below: document.querySelector('[role=menu]').getBoundingClientRect().top >= b.bottom - 1 };
    });
    assert.deepEqual({ ...entry, height: entry.height >= 24 }, { text: 'Pokus', height: true, inside: true, below: true });
    await page.tap('#menu-experiment-narrow');
    assert.equal(await page.$eval('.experiment', (n) => n.hidden), false, 'the tap opened the panel');
    await page.tap('.menu-button');
    await unfold('Ovládání');
    await page.tap('#menu-scope');
    await page.waitForFunction(() => !document.querySelector('canvas.scope').hidden);
    const across = await page.evaluate(() => document.documentElement.scrollWidth);
    assert.ok(across <= 390.5, `nothing is wider than the screen (${across})`);
    await page.tap('.menu-button');
    await unfold('Obvod');
    assert.equal(await page.$eval('#menu-experiment-narrow', (n) => n.getAttribute('aria-checked')), 'true');
    const shot = process.env.KOVAREX_PHONE_SHOT;
    if (shot) await page.screenshot({ path: `${shot}/phone-experiment.png`, fullPage: true });
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test('wide windows leave the menu\'s second entry of "Pokus" out, beside the switch', async () => {
  const page = await openPage(browser, { url: siteUrl, width: 1200, height: 800 });
  try {
    assert.equal(await page.$eval('#menu-experiment-narrow', (n) => getComputedStyle(n).display), 'none');
    assert.ok(await page.$eval('.experiment-toggle', (n) => n.getClientRects().length > 0));
  } finally {
    await page.close();
  }
});

// The scope under the scene on a phone: the program keeps the screen's width,
// as without the scope, and the area scrolls down to the scope, never across.
// At 320 × 640 the scope does not fit below the scene; at 390 × 844 it does.
for (const phone of [{ ...kPhones[0], scrolls: true }, { ...kPhones[1], scrolls: false }]) {
  test(`${phone.width} × ${phone.height}: with the scope the scene keeps the width, and the area scrolls down to the scope`, async () => {
    const page = await openPage(browser, { url: `${siteUrl}?mode=shaper&scope=1`, width: phone.width, height: phone.height, scale: phone.scale });
    try {
      await page.waitForFunction(() => !document.querySelector('canvas.scope').hidden);
      const placed = await page.evaluate(() => {
        const stage = document.getElementById('stage');
        const scene = document.querySelector('canvas').getBoundingClientRect();
        stage.scrollTop = stage.scrollHeight;
        const scope = document.querySelector('canvas.scope').getBoundingClientRect();
        return { sceneRight: scene.right, scopeBottom: scope.bottom, scopeAcross: [scope.left, scope.right], stageBottom: stage.getBoundingClientRect().bottom,
                 scrolled: stage.scrollTop, across: document.documentElement.scrollWidth,
                 scrollsAcross: stage.scrollWidth > stage.clientWidth };
      });
      assert.ok(placed.sceneRight >= phone.width - 2 && placed.sceneRight <= phone.width + 0.5, `the scene's right edge at ${placed.sceneRight}`);
      assert.equal(placed.scrolled > 0, phone.scrolls, `the area scrolls by ${placed.scrolled}`);
      assert.ok(placed.scopeAcross[0] >= -0.5 && placed.scopeAcross[1] <= phone.width + 0.5, `the scope whole across (${placed.scopeAcross})`);
      assert.ok(placed.scopeBottom <= placed.stageBottom + 0.5, `the scope's foot comes into view (${placed.scopeBottom} of ${placed.stageBottom})`);
      assert.ok(placed.across <= phone.width + 0.5);
      assert.equal(placed.scrollsAcross, false);
      const shot = process.env.KOVAREX_PHONE_SHOT;
      if (shot) await page.screenshot({ path: `${shot}/phone-scope-${phone.width}.png` });
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

// The panel "Pokus" on a phone, with the shaper's rows of the scope's input:
// one column no wider than the screen, each field and its button a finger's target.
for (const phone of kPhones) {
  test(`${phone.width} × ${phone.height}: the panel "Pokus" fits across, its fields 24 px high`, async () => {
    const page = await openPage(browser, { url: `${siteUrl}?mode=shaper`, ...phone });
    try {
      await page.keyboard.press('e');
      const found = await page.evaluate(() => {
        const panel = document.querySelector('.experiment');
        const targets = [...panel.querySelectorAll('input, button')].filter((n) => n.getClientRects().length > 0);
        return { rows: targets.length, across: Math.max(panel.scrollWidth - panel.clientWidth, document.documentElement.scrollWidth - innerWidth),
                 low: targets.filter((n) => n.getBoundingClientRect().height < 24).map((n) => n.dataset.name ?? n.textContent) };
      });
      assert.equal(found.rows, 16, 'the model\'s nine rows, the sine\'s five, the defaults\' button and the measurement\'s');
      assert.ok(found.across <= 0, `nothing scrolls across (${found.across} px)`);
      assert.deepEqual(found.low, []);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}
