// The values in the page: a link's values=1 and the key V show the plates on
// the canvas as kovarex-scenario draws them, the parts' titles name their
// currents, the announcer speaks the readings, and off again nothing is left.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { close, imageBytes, launch, oneToOneUrl, openPage } from './lib/browser.mjs';
import { catalogue } from './lib/catalogues.mjs';
import { differences, readPng, windowedRects } from './lib/pixels.mjs';
import { runScenario } from './lib/scenario.mjs';

let browser;
let shotDir;
before(async () => {
  browser = await launch();
  shotDir = fs.mkdtempSync(path.join(os.tmpdir(), 'kovarex-values-'));
});
after(async () => {
  await close(browser);
  fs.rmSync(shotDir, { recursive: true, force: true });
});

const title = (page, part) => page.evaluate((p) => document.querySelector(`[data-part="${p}"]`).title, part);

test('V shows the plates as the desktop draws them, the titles name the currents, and V again takes them away',
  { timeout: 90000 }, async () => {
    const page = await openPage(browser, { url: oneToOneUrl });
    try {
      const plainTitle = await title(page, 't1');
      await page.evaluate(() => { kovarex.click('Panel7'); kovarex.tick(15); });
      const plain = await imageBytes(page, 'kovarex.scene()');
      await page.keyboard.press('KeyV');
      const withValues = path.join(shotDir, 't1.png');
      const [dump] = runScenario(['click Panel7', 'tick 15', 'values on', `shot ${withValues}`, 'dump']);
      const scene = await imageBytes(page, 'kovarex.scene()');
      const skip = windowedRects(dump);
      assert.equal(differences(scene, readPng(withValues), skip).count, 0, 'the plates as kovarex-scenario draws them');
      assert.ok(differences(scene, plain, skip).count > 100, 'the plates are on the canvas');
      assert.deepEqual(await page.evaluate(() => kovarex.dump()), dump, 'the form is as without the values');

      const t1 = await title(page, 't1');
      assert.ok(t1.startsWith(plainTitle), t1);
      assert.match(t1, /Proud báze \d+(,\d+)? (mA|µA), proud kolektoru \d+(,\d+)? mA\.$/);
      assert.match(await title(page, 'r4'), /Proud: \d+(,\d+)? (mA|µA)\.$/);
      assert.match(await title(page, 'meter-t2'), /Napětí: 5,5 V\.$/);
      assert.equal(await title(page, 'ground'), await page.evaluate(() => {
        const node = document.querySelector('[data-part="ground"]');
        return node.getAttribute('aria-label');
      }));
      assert.ok(!(await title(page, 'ground')).includes('Proud'));

      await page.keyboard.press('KeyV');
      const off = await imageBytes(page, 'kovarex.scene()');
      assert.equal(differences(off, plain).count, 0, 'off again, the scene is as before');
      assert.equal(await title(page, 't1'), plainTitle);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

test('?values=1&lang=en opens with the values in English, and the power-up reads as switching', { timeout: 60000 },
  async () => {
    const en = catalogue('en');
    const page = await openPage(browser, { url: `${oneToOneUrl}&values=1&lang=en` });
    try {
      const checked = await page.$eval('#menu-values', (item) => item.getAttribute('aria-checked'));
      assert.equal(checked, 'true');
      await page.evaluate(() => { kovarex.click('Panel7'); kovarex.tick(3); });
      assert.match(await title(page, 'r1'), new RegExp(en.get('Obvod se přepíná: ručky voltmetrů ukazují přechod, ne ustálené napětí.').replace(/[.*+?^${}()|[\]\\]/g, '\\$&')));
      await page.evaluate(() => kovarex.tick(12));
      assert.match(await title(page, 'meter-t1'), /Voltage: 0\.08 V\.$/);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });

test('in the shaper the thresholds and the time axes are on the canvas as kovarex-scenario draws them', { timeout: 60000 },
  async () => {
    const page = await openPage(browser, { url: `${oneToOneUrl}&values=1&mode=shaper&run` });
    try {
      await page.evaluate(() => kovarex.tick(40));
      const shot = path.join(shotDir, 'shaper.png');
      const [dump] = runScenario(['values on', 'click Panel4', 'click Panel7', 'tick 40', `shot ${shot}`, 'dump']);
      assert.deepEqual(await page.evaluate(() => kovarex.dump()), dump);
      const scene = await imageBytes(page, 'kovarex.scene()');
      assert.equal(differences(scene, readPng(shot), windowedRects(dump)).count, 0);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
