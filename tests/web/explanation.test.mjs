// The explanation in the page against kovarex-scenario's, in every language,
// and the page's strip and part areas in the language the address asks for, as
// the catalogue words them.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { close, launch, openPage } from './lib/browser.mjs';
import { catalogue, inLanguage, languageCodes } from './lib/catalogues.mjs';
import { siteUrl } from './lib/paths.mjs';
import { runScenario } from './lib/scenario.mjs';
import { scriptLine, sequence } from './lib/sequence.mjs';

const kLength = 60;
const kSeeds = [31, 32];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await close(browser); });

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
    const [czech] = runScenario(['click Panel7', 'tick 20', 'click Button3', 'explain']);
    assert.deepEqual(e, { now: { key: czech.now.key, text: de.get(czech.now.text) },
                          event: { key: czech.event.key, text: de.get(czech.event.text) },
                          mode: { key: czech.mode.key, text: de.get(czech.mode.text) } });
    const strip = await page.evaluate(() => {
      const node = document.querySelector('.explanation');
      return { hidden: node.hidden, live: node.getAttribute('aria-live'),
               lead: node.querySelector('.explanation-lead').textContent,
               body: node.querySelector('.explanation-body').textContent };
    });
    assert.equal(strip.hidden, false);
    assert.equal(strip.live, 'polite');
    // A fresh pulse: what it did, then what the mode's pulses do.
    assert.equal(strip.lead, e.event.text);
    assert.equal(strip.body, e.mode.text);

    const t1 = await page.evaluate(() => {
      const node = document.querySelector('[data-part="t1"]');
      const r = node.getBoundingClientRect();
      const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
      return { title: node.title, label: node.getAttribute('aria-label'), onTop: hit === node };
    });
    assert.equal(t1.title, `${de.get('Tranzistor T1')}: ${de.get('Tranzistor NPN. Jakmile převezme vedení, rozsvítí se žlutě: v ustáleném stavu vede jen on a jeho kolektor má téměř 0 V.')}`);
    assert.equal(t1.label, t1.title);
    assert.ok(t1.onTop, 'the part lies over the canvas');

    // The strip is part of the program's window: right under the scene, as
    // wide, at the scene's scale, and the two fit the page together.
    const placed = () => page.evaluate(() => {
      const area = document.getElementById('stage').getBoundingClientRect();
      const c = document.querySelector('canvas').getBoundingClientRect();
      const s = document.querySelector('.explanation').getBoundingClientRect();
      return { area: { bottom: area.bottom, height: area.height }, canvas: { left: c.left, bottom: c.bottom, width: c.width, height: c.height },
               strip: { left: s.left, top: s.top, width: s.width, height: s.height, bottom: s.bottom } };
    });
    const on = await placed();
    assert.ok(Math.abs(on.strip.top - on.canvas.bottom) < 0.5 && Math.abs(on.strip.left - on.canvas.left) < 0.5, JSON.stringify(on));
    assert.ok(Math.abs(on.strip.width - on.canvas.width) < 0.5, JSON.stringify(on));
    assert.ok(Math.abs(on.strip.height / 55 - on.canvas.height / 377) < 0.01, JSON.stringify(on));
    assert.ok(on.strip.bottom <= on.area.bottom + 0.5, JSON.stringify(on));

    // The switch above the program turns it off, and the scene takes the room.
    const toggle = await page.$('.intro .explanation-toggle');
    assert.equal(await toggle.evaluate((b) => b.textContent), de.get('Vysvětlení'));
    await toggle.click();
    assert.equal(await page.evaluate(() => document.querySelector('.explanation').hidden), true);
    assert.equal(await toggle.evaluate((b) => b.getAttribute('aria-pressed')), 'false');
    const off = await placed();
    assert.ok(off.canvas.height > on.canvas.height || off.canvas.height >= 377 * 3 - 0.5, JSON.stringify(off));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

// Clicks and ticks through every mode: pulses while stopped, powering up and
// steady, mode switches while running, the input signals' crossings.
function lesson() {
  const steps = [];
  for (const mode of ['Panel2', 'Panel3', 'Panel6', 'Panel8', 'Panel4', 'Panel5']) {
    steps.push(mode, 'Button3', 'Panel7', 5, 'Button5', 10, 'Button3', 3, 'Button5', 45, mode, 41, 130);
  }
  return steps;
}

// The lesson as kovarex-scenario's script lines, with explain after each step.
function lessonScript() {
  return lesson().flatMap((s) => [typeof s === 'number' ? `tick ${s}` : `click ${s}`, 'explain']);
}

const czechLesson = () => runScenario(lessonScript());

for (const code of languageCodes()) {
  test(`?lang=${code}: kovarex.explanation() is kovarex-scenario's explain after lang ${code}, the catalogue's texts`,
    { timeout: 120000 }, async () => {
      const desktop = runScenario([`lang ${code}`, ...lessonScript()]);
      const czech = czechLesson();
      assert.equal(desktop.length, lesson().length);
      const page = await openPage(browser, { url: `${siteUrl}?lang=${code}` });
      try {
        const steps = lesson();
        let translated = 0;
        for (let i = 0; i < steps.length; ++i) {
          const s = steps[i];
          const shown = await page.evaluate((step) => {
            if (typeof step === 'number') kovarex.tick(step);
            else kovarex.click(step);
            return kovarex.explanation();
          }, s);
          assert.deepEqual(shown, desktop[i], `after step ${i}: ${s}`);
          for (const part of ['now', 'event', 'mode']) {
            if (czech[i][part] === null) {
              assert.equal(shown[part], null, `after step ${i}: ${part}`);
              continue;
            }
            assert.equal(shown[part].key, czech[i][part].key, `after step ${i}: ${part}`);
            assert.equal(shown[part].text, inLanguage(code, czech[i][part].text), `after step ${i}: ${part}`);
            if (shown[part].text !== czech[i][part].text) ++translated;
          }
        }
        if (code !== 'cs') assert.ok(translated > 0, 'some text reads otherwise than in Czech');
        assert.deepEqual(page.errors, []);
      } finally {
        await page.close();
      }
    });

  test(`?lang=${code}: the strip keeps its three lines and never needs more`, { timeout: 120000 }, async () => {
    const page = await openPage(browser, { url: `${siteUrl}?explain=1&lang=${code}` });
    try {
      const overflows = [];
      for (const step of lesson()) {
        await page.evaluate((s) => (typeof s === 'number' ? kovarex.tick(s) : kovarex.click(s)), step);
        const m = await page.evaluate(() => {
          const node = document.querySelector('.explanation');
          const p = node.querySelector('p');
          // Layout pixels: the stage scales the strip with the scene.
          return { height: node.offsetHeight, lines: Math.round(p.offsetHeight / 14),
                   overflow: node.scrollHeight > node.clientHeight, keys: [...p.children].map((c) => c.dataset.key) };
        });
        assert.equal(m.height, 55, 'three lines of 14 px, padding and the rule');
        if (m.lines > 3 || m.overflow) overflows.push(`${m.keys.join(' + ')}: ${m.lines} lines`);
      }
      assert.deepEqual(overflows, []);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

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
