// The canvas at device scale factors 1, 2 and 1.5: a backing store with one
// pixel per device pixel, never scaled by CSS, holding after many incremental
// updates exactly what the program composites afresh at that scale.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { close, imageBytes, launch, openPage, sceneOrigin } from './lib/browser.mjs';
import { siteUrl } from './lib/paths.mjs';
import { crop, differences, readPng } from './lib/pixels.mjs';

const kScene = { width: 633, height: 377 };

let browser;
before(async () => { browser = await launch(); });
after(async () => { await close(browser); });

// Shaper mode, running: both plots and most overlays change on every tick.
async function animate(page) {
  await page.evaluate(() => {
    kovarex.click('Panel4');
    kovarex.click('Panel7');
    kovarex.tick(37);
  });
}

const canvasPixels = `(() => { const c = document.querySelector('canvas');
  return c.getContext('2d').getImageData(0, 0, c.width, c.height); })()`;

// The whole scene composited afresh at k and scaled down by the program to the
// canvas: what the incremental draws must add up to at a fractional ratio.
const wholeDownscale = (k) => `(() => {
  const c = document.querySelector('canvas');
  return kovarex.sceneDownscaled(${k}, c.width, c.height); })()`;

function scaled(rects, s) {
  return rects.map((r) => ({ left: Math.floor(r.left * s) - 1, top: Math.floor(r.top * s) - 1,
                              width: Math.ceil(r.width * s) + 2, height: Math.ceil(r.height * s) + 2 }));
}

async function windowedRects(page) {
  return page.evaluate(() => [...document.querySelectorAll('.panel, .label, .button')]
    .filter((n) => n.offsetParent !== null && n.parentElement.id === 'Panel9' || n.id === 'Panel1')
    .map((n) => {
      const o = document.getElementById('Panel9').getBoundingClientRect();
      const r = n.getBoundingClientRect();
      return { left: r.left - o.left, top: r.top - o.top, width: r.width, height: r.height };
    }));
}

for (const ratio of [1, 2, 1.5]) {
  test(`device scale factor ${ratio}`, { timeout: 60000 }, async () => {
    const page = await openPage(browser, { scale: ratio });
    try {
      await animate(page);
      const size = await page.evaluate(() => {
        const c = document.querySelector('canvas');
        const r = c.getBoundingClientRect();
        return { width: c.width, height: c.height, cssWidth: r.width, cssHeight: r.height };
      });
      assert.equal(size.width, Math.round(kScene.width * ratio));
      assert.equal(size.height, Math.round(kScene.height * ratio));
      // The CSS size covers the backing store's device pixels, to the 1/64 px
      // the browser's layout rounds to (633.33 is 633.328125 at 1.5).
      assert.ok(Math.abs(size.cssWidth - size.width / ratio) <= 1 / 64, `css width ${size.cssWidth} for ${size.width}`);
      assert.ok(Math.abs(size.cssHeight - size.height / ratio) <= 1 / 64, `css height ${size.cssHeight} for ${size.height}`);

      const k = Math.ceil(ratio);
      const shown = await imageBytes(page, canvasPixels);
      const expected = await imageBytes(page, Number.isInteger(ratio) ? `kovarex.scene(${k})` : wholeDownscale(k));
      const diff = differences(shown, expected);
      assert.equal(diff.count, 0, `canvas against the composite at ${k}: ${diff.first.join('; ')}`);

      if (Number.isInteger(ratio)) {
        // On screen, device pixel for device pixel: nothing scaled the canvas.
        // The whole view, cut here: a screenshot's clip is rounded to whole CSS
        // pixels, and the centred scene may start on half of one.
        const png = await page.screenshot({ captureBeyondViewport: false });
        const file = path.join(os.tmpdir(), `kovarex-screen-${process.pid}-${ratio}.png`);
        fs.writeFileSync(file, png);
        const origin = await sceneOrigin(page);
        const screen = crop(readPng(file), Math.round(origin.x * ratio), Math.round(origin.y * ratio), shown.width, shown.height);
        fs.rmSync(file);
        const onScreen = differences(screen, shown, scaled(await windowedRects(page), ratio));
        assert.equal(onScreen.count, 0, `screen against the canvas: ${onScreen.first.join('; ')}`);
      }
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

test('a change of device pixel ratio (another screen, browser zoom) resizes and redraws the canvas', { timeout: 60000 }, async () => {
  const page = await openPage(browser, { scale: 1 });
  try {
    await animate(page);
    await page.setViewport({ width: 800, height: 500, deviceScaleFactor: 2 });
    await page.evaluate(() => kovarex.tick(3));
    assert.equal(await page.evaluate(() => document.querySelector('canvas').width), 1266);
    const diff = differences(await imageBytes(page, canvasPixels), await imageBytes(page, 'kovarex.scene(2)'));
    assert.equal(diff.count, 0, diff.first.join('; '));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

// A window whose heading takes all its height leaves the program no room: the
// canvas has no pixels, and grown again it shows the program's picture.
for (const ratio of [1, 1.5]) {
  test(`at ratio ${ratio} a window with no room for the program throws nothing, and grown again shows its picture`, { timeout: 60000 }, async () => {
    const page = await openPage(browser, { scale: ratio, url: siteUrl, width: 1000, height: 600 });
    try {
      await animate(page);
      await page.setViewport({ width: 390, height: 150, deviceScaleFactor: ratio });
      await page.waitForFunction(() => document.querySelector('canvas').width === 0);
      await page.evaluate(() => kovarex.tick(3));
      await page.setViewport({ width: 1000, height: 600, deviceScaleFactor: ratio });
      await page.waitForFunction(() => document.querySelector('canvas').width > 0);
      await page.evaluate(() => kovarex.tick(2));
      // Fitted to the window, at a fractional size: the whole scale above it, scaled down.
      const k = await page.$eval('canvas', (c) => Math.ceil(c.width / 633));
      const expected = await imageBytes(page, wholeDownscale(k));
      const diff = differences(await imageBytes(page, canvasPixels), expected);
      assert.equal(diff.count, 0, diff.first.join('; '));
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

test('the canvas keeps up after the program\'s memory grows and moves', { timeout: 60000 }, async () => {
  const page = await openPage(browser, { scale: 1 });
  try {
    await animate(page);
    // A fresh composite at 3 needs more memory than the program has at 1.
    await page.evaluate(() => { kovarex.scene(3); kovarex.tick(5); });
    const diff = differences(await imageBytes(page, canvasPixels), await imageBytes(page, 'kovarex.scene(1)'));
    assert.equal(diff.count, 0, diff.first.join('; '));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
