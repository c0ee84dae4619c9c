// The teacher's "last 10 s as GIF" in the page, through the real menu, against
// kovarex-scenario's record of the same clicks and ticks: as many frames, the
// same delays, the same scene outside the page's own panels and buttons frame
// by frame, and the page's own panels as "save picture" draws them. The
// column's captions are the browser's fonts, not the desktop's, so the files
// cannot be the same bytes.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { close, launch, openPage } from './lib/browser.mjs';
import { followDownloads } from './lib/downloads.mjs';
import { decodeGif } from './lib/gif.mjs';
import { differences, readPng, windowedRects } from './lib/pixels.mjs';
import { runScenario } from './lib/scenario.mjs';

const kHistoryFrames = 100;

let browser;
let dir;
before(async () => {
  browser = await launch();
  dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kovarex-gif-'));
});
after(async () => {
  await close(browser);
  fs.rmSync(dir, { recursive: true, force: true });
});

// A page at 1× whose downloads land in a folder of their own, followed
// (lib/downloads.mjs).
async function withPage(body) {
  const page = await openPage(browser, { width: 1366, height: 768 });
  try {
    await body(page, await followDownloads(page, fs.mkdtempSync(path.join(dir, 'downloads-'))));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
}

// The entry chosen with the mouse, or with the keyboard from the menu the
// context-menu key opens.
async function chooseGif(page, how) {
  if (how === 'mouse') {
    const b = await (await page.$('canvas')).boundingBox();
    await page.mouse.click(b.x + 300, b.y + 200, { button: 'right' });
    await page.click('#menu-gif');
    return;
  }
  await page.keyboard.press('ContextMenu');
  for (let i = 0; i < 30 && await page.evaluate(() => document.activeElement.id) !== 'menu-gif'; ++i) {
    await page.keyboard.press('ArrowDown');
  }
  await page.keyboard.press('Enter');
}

// A frame holds more than the 256 colours of a GIF (the captions' smoothed
// edges bring their shades), so both GIFs give a few rare greys of the
// voltmeters the nearest colour their own palette kept, and the palettes
// differ with the captions. Frames agree when every pixel is within a few
// levels and only a few pixels differ at all; a frame a tick early or late, or
// a rectangle left stale, moves stripes of full red and blue.
const kShade = 8;
function agree(a, b, skip = []) {
  const { count, worst, first } = differences(a, b, skip, kShade);
  return { ok: worst <= kShade && count <= a.width * a.height / 200, message: `${count} pixels differ, by up to ${worst}; beyond ${kShade}: ${first.join('; ')}` };
}

const kCases = [
  // Both trigger buttons over the scene; chosen with the mouse.
  { name: 'common input, 12 ticks', clicks: ['Panel8', 'Panel7'], ticks: 12, how: 'mouse', word: 'spolecny-vstup' },
  // The plots; more ticks than the history holds, so its oldest frames went;
  // chosen from the keyboard.
  { name: 'shaper, 130 ticks', clicks: ['Panel4', 'Panel7'], ticks: 130, how: 'keyboard', word: 'tvarovac' },
  // START alone: one frame.
  { name: 'START only', clicks: ['Panel7'], ticks: 0, how: 'mouse', word: 'kladny-impuls' },
];

for (const c of kCases) {
  test(`the GIF of the last seconds equals kovarex-scenario's record: ${c.name}`, { timeout: 120000 }, async () => {
    const recorded = path.join(dir, `record-${c.word}.gif`);
    runScenario([...c.clicks.map((n) => `click ${n}`), `record ${recorded} ${c.ticks}`]);
    const desktop = decodeGif(fs.readFileSync(recorded));
    assert.equal(desktop.frames.length, c.ticks + 1);

    await withPage(async (page, downloads) => {
      // No button holds the focus: the menus hand it back when they close,
      // which can show its frame on the picture saved after the GIF.
      await page.evaluate(({ clicks, ticks }) => {
        document.activeElement.blur();
        for (const n of clicks) kovarex.click(n);
        kovarex.tick(ticks);
      }, c);
      const panels = windowedRects(await page.evaluate(() => kovarex.dump()));
      await chooseGif(page, c.how);
      const { name, file } = await downloads.next();
      assert.match(name, new RegExp(`^kovarex-${c.word}-\\d{4}(-\\d\\d){4}\\.gif$`));
      const gif = decodeGif(fs.readFileSync(file));
      assert.equal(gif.loops, 0, 'loops for ever');
      const expected = desktop.frames.slice(-kHistoryFrames);
      assert.equal(gif.frames.length, expected.length);
      assert.deepEqual(gif.frames.map((f) => f.delay), expected.map((f) => f.delay));
      assert.equal(gif.frames[0].delay, 10);
      gif.frames.forEach((f, i) => {
        const seen = agree({ ...gif, data: f.data }, { ...desktop, data: expected[i].data }, panels);
        assert.ok(seen.ok, `frame ${i}: ${seen.message}`);
      });

      // The newest frame is the picture "save picture" gives now, panels and
      // all. Chosen with the mouse: a key would show the focused button's frame.
      const b = await (await page.$('canvas')).boundingBox();
      await page.mouse.click(b.x + 300, b.y + 200, { button: 'right' });
      await page.click('#menu-save');
      const saved = await downloads.next();
      assert.match(saved.name, /\.png$/);
      const picture = readPng(saved.file);
      const last = gif.frames[gif.frames.length - 1];
      const whole = agree({ ...gif, data: last.data }, picture);
      assert.ok(whole.ok, whole.message);
    });
  });
}

// How many pixels inside `rect` two frames of `gif` show in colours further
// apart than two palettes' choices of one colour.
function changedIn(gif, a, b, rect) {
  let count = 0;
  for (let y = rect.top; y < rect.top + rect.height; ++y) {
    for (let x = rect.left; x < rect.left + rect.width; ++x) {
      const p = 4 * (y * gif.width + x);
      if ([0, 1, 2].some((c) => Math.abs(a.data[p + c] - b.data[p + c]) > kShade)) ++count;
    }
  }
  return count;
}

// The keyboard brings a button's focus frame and the mouse on the other button
// takes it away (a button the mouse focuses shows no frame); a key then shows
// the frame of the button the mouse focused, the focus staying where it is.
// None of them redraws the scene beneath: the frame after each shows it.
test('the GIF shows the focus frames that Tab, a click and a key bring and take, from the frame after each', { timeout: 60000 }, async () => {
  await withPage(async (page, downloads) => {
    await page.evaluate(() => {
      document.activeElement.blur();
      kovarex.click('Panel7');
      kovarex.tick(2);
    });
    await page.keyboard.press('Tab');
    const focused = await page.evaluate(() => document.activeElement.id);
    assert.match(focused, /^Button\d$/);
    await page.evaluate(() => kovarex.tick(1));
    const other = focused === 'Button3' ? 'Button5' : 'Button3';
    await page.click(`#${other}`);
    assert.equal(await page.evaluate(() => document.activeElement.matches(':focus-visible')), false);
    await page.evaluate(() => kovarex.tick(1));
    await page.keyboard.press('Shift');
    assert.equal(await page.evaluate(() => document.activeElement.matches(':focus-visible')), true);
    await page.evaluate(() => kovarex.tick(1));
    const rects = await page.evaluate((names) => kovarex.dump(...names), [focused, other]);
    const [rect, otherRect] = [focused, other].map((n) => ({ left: rects[n].Left, top: rects[n].Top, width: rects[n].Width, height: rects[n].Height }));

    await chooseGif(page, 'mouse');
    const gif = decodeGif(fs.readFileSync((await downloads.next()).file));
    const [before, withFrame, after, shifted] = gif.frames.slice(-4);
    // A frame is a ring along the button's edge, about 4 × 24 pixels.
    assert.ok(changedIn(gif, before, withFrame, rect) >= 4 * 20, 'the focus frame shows after Tab');
    assert.equal(changedIn(gif, before, after, rect), 0, 'and goes after the click');
    assert.ok(changedIn(gif, after, shifted, otherRect) >= 4 * 20, 'a key shows the frame of the button the mouse focused');
  });
});

// A download would begin before the notice shows, and one begun after it (the
// picture, saved then) comes after any that began before.
test('before the animation has run there is nothing to save: a notice, and no file', { timeout: 60000 }, async () => {
  await withPage(async (page, downloads) => {
    await page.evaluate(() => kovarex.click('Panel4'));
    await chooseGif(page, 'mouse');
    await page.waitForSelector('dialog.notice[open]');
    assert.match(await page.$eval('dialog.notice', (d) => d.textContent), /Animace ještě neběžela/);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('dialog.notice') === null);
    const b = await (await page.$('canvas')).boundingBox();
    await page.mouse.click(b.x + 300, b.y + 200, { button: 'right' });
    await page.click('#menu-save');
    const saved = await downloads.next();
    assert.match(saved.name, /\.png$/);
    assert.deepEqual(downloads.begun(), [saved.name], 'the picture alone, no GIF before it');
  });
});
