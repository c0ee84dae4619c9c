// The explanation in the page against kovarex-scenario's, and the page's strip
// and part areas in the language the address asks for, as the catalogue words them.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { after, before, test } from 'node:test';
import { close, launch, openPage } from './lib/browser.mjs';
import { siteUrl } from './lib/paths.mjs';
import { runScenario } from './lib/scenario.mjs';
import { scriptLine, sequence } from './lib/sequence.mjs';

const kLength = 60;
const kSeeds = [31, 32];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await close(browser); });

// msgid -> msgstr of a PO file, its continued lines joined.
function catalogue(code) {
  const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
  const text = fs.readFileSync(path.join(root, 'po', `${code}.po`), 'utf8');
  const strings = (block) => [...block.matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => JSON.parse(`"${m[1]}"`)).join('');
  const map = new Map();
  for (const m of text.matchAll(/msgid ((?:"(?:[^"\\]|\\.)*"\s*)+)msgstr ((?:"(?:[^"\\]|\\.)*"\s*)+)/g)) {
    map.set(strings(m[1]), strings(m[2]));
  }
  return map;
}

for (const seed of kSeeds) {
  test(`kovarex.explanation() matches kovarex-scenario's explain, seed ${seed}`, { timeout: 180000 }, async () => {
    const commands = sequence(seed, kLength);
    const desktop = runScenario(['explain', ...commands.flatMap((c) => [scriptLine(c), 'explain'])]);
    assert.equal(desktop.length, commands.length + 1);
    const page = await openPage(browser);
    try {
      assert.deepEqual(await page.evaluate(() => kovarex.explanation()), desktop[0], 'before the first command');
      for (let i = 0; i < commands.length; ++i) {
        const c = commands[i];
        if (c.op === 'tick') await page.evaluate((n) => kovarex.tick(n), c.arg);
        else if (c.op === 'click') await page.evaluate((n) => kovarex.click(n), c.arg);
        else await page.evaluate((k) => kovarex.key(k), c.arg);
        assert.deepEqual(await page.evaluate(() => kovarex.explanation()), desktop[i + 1],
          `seed ${seed}, after command ${i}: ${scriptLine(c)}`);
      }
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

test('?explain=1&lang=de shows the strip and names the parts in German', { timeout: 60000 }, async () => {
  const de = catalogue('de');
  const page = await openPage(browser, { url: `${siteUrl}?explain=1&lang=de` });
  try {
    await page.evaluate(() => { kovarex.click('Panel7'); kovarex.tick(20); kovarex.click('Button3'); });
    const e = await page.evaluate(() => kovarex.explanation());
    assert.equal(e.event.key, 'positive-ug2-switched');
    const strip = await page.evaluate(() => {
      const node = document.querySelector('.explanation');
      return { hidden: node.hidden, live: node.getAttribute('aria-live'),
               texts: [...node.querySelectorAll('p')].map((p) => p.textContent) };
    });
    assert.equal(strip.hidden, false);
    assert.equal(strip.live, 'polite');
    assert.deepEqual(strip.texts, [e.event.text, e.now.text, e.mode.text].map((czech) => de.get(czech)));

    const t1 = await page.evaluate(() => {
      const node = document.querySelector('[data-part="t1"]');
      const r = node.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return { title: node.title, label: node.getAttribute('aria-label'), onTop: hit === node };
    });
    assert.equal(t1.title, `${de.get('Tranzistor T1')}: ${de.get('Tranzistor NPN. Když vede, je vybarvený žlutě a jeho kolektor má téměř 0 V.')}`);
    assert.equal(t1.label, t1.title);
    assert.ok(t1.onTop, 'the part lies over the canvas');

    // The button beside the strip switches it off and on.
    const toggle = await page.$('.explanation-toggle');
    assert.equal(await toggle.evaluate((b) => b.textContent), de.get('Vysvětlení'));
    await toggle.click();
    assert.equal(await page.evaluate(() => document.querySelector('.explanation').hidden), true);
    assert.equal(await toggle.evaluate((b) => b.getAttribute('aria-pressed')), 'false');
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test('without ?explain=1 the strip is hidden', { timeout: 60000 }, async () => {
  const page = await openPage(browser);
  try {
    assert.equal(await page.evaluate(() => document.querySelector('.explanation').hidden), true);
    assert.equal(await page.evaluate(() => document.querySelector('.explanation-toggle').getAttribute('aria-pressed')),
      'false');
  } finally {
    await page.close();
  }
});
