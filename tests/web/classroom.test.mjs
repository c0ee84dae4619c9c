// The page for the classroom: the program as large as the window allows, a
// page a pupil can read, the teacher's menu by mouse and keyboard, links that
// open a lesson, and use without a network.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { PNG } from 'pngjs';
import { close, imageBytes, launch, oneToOneUrl, openPage, sceneOrigin, virtualTime } from './lib/browser.mjs';
import { followDownloads } from './lib/downloads.mjs';
import { languageCodes, ownName } from './lib/catalogues.mjs';
import { siteDir, siteUrl } from './lib/paths.mjs';
import { crop, differences, readPng } from './lib/pixels.mjs';
import { runScenario } from './lib/scenario.mjs';
import { serve } from './lib/server.mjs';

const kControls = ['Panel7', 'Panel2', 'Panel3', 'Panel6', 'Panel8', 'Panel4', 'Panel5', 'Button3', 'Button5'];
const dump = (page, ...names) => page.evaluate((names) => kovarex.dump(...names), names);
// A right click on the scene, as a teacher opens the menu.
async function openMenu(page) {
  const b = await (await page.$('canvas')).boundingBox();
  await page.mouse.click(b.x + 10, b.y + 10, { button: 'right' });
}

let browser;
before(async () => { browser = await launch(); });
after(async () => { await close(browser); });

async function withPage(options, body) {
  const page = await openPage(browser, { url: siteUrl, ...options });
  try {
    await body(page);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
}

for (const [width, height, scale] of [[1920, 1080, 1], [1366, 768, 1], [390, 844, 3]]) {
  test(`at ${width} × ${height} (ratio ${scale}) the program fills the window and clicks land on their controls`, async () => {
    await withPage({ width, height, scale }, async (page) => {
      const seen = await page.evaluate((controls) => {
        const area = document.getElementById('stage').getBoundingClientRect();
        const c = document.querySelector('canvas');
        const r = c.getBoundingClientRect();
        const hits = controls.map((name) => {
          const b = document.getElementById(name).getBoundingClientRect();
          const hit = document.elementFromPoint(b.left + b.width / 2, b.top + b.height / 2);
          return hit && hit.closest('[data-element]') ? hit.closest('[data-element]').id : null;
        });
        // A narrow window shows the scene below the row of modes, without
        // the column's width at its left (stage.js).
        const row = document.querySelector('.column-row');
        const crop = parseFloat((document.getElementById('Panel9').style.clipPath.match(/([\d.]+)px\)$/) || [0, 0])[1]);
        return { area: { left: area.left, top: area.top, width: area.width, height: area.height },
                 canvas: { width: c.width, height: c.height, left: r.left, top: r.top, cssWidth: r.width, cssHeight: r.height },
                 ratio: devicePixelRatio, hits, row: row ? row.offsetHeight : 0, crop };
      }, kControls);
      const { canvas, ratio, row, crop } = seen;
      const area = { ...seen.area, top: seen.area.top + row, height: seen.area.height - row };
      // The session fits the whole scene into the room that lets the part shown fill the width.
      const room = Math.floor(area.width * (633 / (633 - crop)));
      const factor = Math.min(Math.min(room / 633, Math.floor(area.height) / 377) * ratio, 3);
      assert.equal(canvas.width, Math.round(633 * factor));
      assert.equal(canvas.height, Math.round(377 * factor));
      // One backing-store pixel per device pixel (the layout rounds to 1/64 px),
      // and the free room shared on both sides (below the row: none below).
      assert.ok(Math.abs(canvas.cssWidth * ratio - canvas.width) < 0.1, `css ${canvas.cssWidth} for ${canvas.width}`);
      const shownLeft = canvas.left + crop * factor / ratio;
      const gaps = [shownLeft - area.left, area.left + area.width - canvas.left - canvas.cssWidth,
                    canvas.top - area.top, area.top + area.height - canvas.top - canvas.cssHeight];
      if (row > 0) gaps.splice(2, 2, 0, 0);
      assert.ok(Math.abs(gaps[0] - gaps[1]) <= 1.5 && Math.abs(gaps[2] - gaps[3]) <= 1.5, `gaps ${gaps}`);
      assert.ok(Math.min(gaps[0], gaps[1]) <= 1 || Math.min(gaps[2], gaps[3]) <= 1, `largest size that fits: ${gaps}`);
      assert.deepEqual(seen.hits, kControls);
      // The real mouse at the middle of the shaper's panel chooses the shaper.
      const b = await (await page.$('#Panel4')).boundingBox();
      await page.mouse.click(b.x + b.width / 2, b.y + b.height / 2);
      assert.equal((await dump(page, 'Panel4')).Panel4.Color, 'clSilver');
    });
  });
}

test('a lesson link sets mode, run, speed, zoom, language and explanation, alone and together; bad values warn and are ignored', async () => {
  const cases = [
    ['mode=shaper', { Panel4: 'clSilver', run: false, speed: 1, width: null }],
    ['lang=de&explain=1', { Panel2: 'clSilver', run: false, speed: 1, width: null, lang: 'de', explained: true }],
    ['lang=xx', { Panel2: 'clSilver', run: false, speed: 1, width: null, warnings: 1 }],
    ['lang=EN', { Panel2: 'clSilver', run: false, speed: 1, width: null, warnings: 1 }],
    // A flag takes what the window's options take: no value, 1, yes or true.
    ['explain=yes', { Panel2: 'clSilver', run: false, speed: 1, width: null, explained: true }],
    ['explain=no', { Panel2: 'clSilver', run: false, speed: 1, width: null, warnings: 1 }],
    ['run=true&zoom=fit', { Panel2: 'clSilver', run: true, speed: 1, width: null }],
    // A key the program does not know belongs to someone else's page.
    ['mode=shaper&class=3b', { Panel4: 'clSilver', run: false, speed: 1, width: null }],
    ['mode=common', { Panel8: 'clSilver', run: false, speed: 1, width: null }],
    ['run', { Panel2: 'clSilver', run: true, speed: 1, width: null }],
    ['speed=4', { Panel2: 'clSilver', run: false, speed: 4, width: null }],
    ['zoom=2', { Panel2: 'clSilver', run: false, speed: 1, width: 1266 }],
    ['mode=divider&run&speed=2&zoom=1', { Panel5: 'clSilver', run: true, speed: 2, width: 633 }],
    ['mode=square&speed=3&zoom=9&run=maybe', { Panel2: 'clSilver', run: false, speed: 1, width: null, warnings: 4 }],
  ];
  for (const [query, want] of cases) {
    const page = await browser.newPage();
    const warnings = [];
    page.on('console', (m) => { if (m.type() === 'warn') warnings.push(m.text()); });
    await page.setViewport({ width: 1366, height: 768 });
    await page.goto(`${siteUrl}?${query}`);
    await page.waitForFunction(() => window.kovarex !== undefined);
    const seen = await page.evaluate(() => ({
      dump: kovarex.dump('Timer1', 'Panel2', 'Panel4', 'Panel5', 'Panel8'),
      speed: [1, 2, 4].find((s) => document.getElementById(`menu-speed-${s}`).getAttribute('aria-checked') === 'true'),
      width: document.querySelector('canvas').width,
      lang: document.documentElement.lang,
      explained: !document.querySelector('.explanation').hidden,
    }));
    await page.close();
    for (const panel of ['Panel2', 'Panel4', 'Panel5', 'Panel8']) {
      if (want[panel]) assert.equal(seen.dump[panel].Color, want[panel], `${query}: ${panel}`);
    }
    assert.equal(seen.dump.Timer1.Enabled, want.run, `${query}: running`);
    assert.equal(seen.speed, want.speed, `${query}: speed`);
    if (want.width) assert.equal(seen.width, want.width, `${query}: zoom`);
    assert.equal(seen.lang, want.lang || 'cs', `${query}: language`);
    assert.equal(seen.explained, want.explained || false, `${query}: explanation`);
    assert.equal(warnings.length, want.warnings || 0, `${query}: ${warnings.join(' | ')}`);
    for (const w of warnings) assert.ok(query.split('&').some((p) => w.includes(`${p} is ignored`)), w);
  }
});

// The link a teacher copies opens the lesson as it stands, with its language
// and explanation, even where the address said otherwise.
test('the menu\'s link opens the present setting: mode, run, speed, zoom, language and explanation', { timeout: 60000 }, async () => {
  const setting = (page) => page.evaluate(() => {
    const dump = kovarex.dump('Timer1', 'Panel4');
    return {
      shaper: dump.Panel4.Color === 'clSilver',
      running: dump.Timer1.Enabled,
      speed: [1, 2, 4].find((s) => document.getElementById(`menu-speed-${s}`).getAttribute('aria-checked') === 'true'),
      width: document.querySelector('canvas').width,
      lang: document.documentElement.lang,
      explained: !document.querySelector('.explanation').hidden,
    };
  });
  const want = { shaper: true, running: true, speed: 2, width: 1266, lang: 'de', explained: true };
  try {
    let link;
    // The address says English without the explanation; the teacher changes both.
    await withPage({ url: `${siteUrl}?lang=en&zoom=fit`, width: 1366, height: 768 }, async (page) => {
      await page.evaluate(() => {
        navigator.clipboard.writeText = async (text) => { window.copied = text; };
        kovarex.click('Panel4');
        kovarex.click('Panel7');
      });
      await page.select('select.language', 'de');
      await page.click('.explanation-toggle');
      for (const entry of ['#menu-speed-2', '#menu-zoom-2', '#menu-link']) {
        await openMenu(page);
        await page.click(entry);
      }
      await page.waitForFunction(() => window.copied !== undefined);
      link = await page.evaluate(() => window.copied);
      assert.deepEqual(await setting(page), want);
      await page.evaluate(() => kovarex.lang('cs'));
    });
    await withPage({ url: link, width: 1366, height: 768, running: true }, async (page) => {
      assert.deepEqual(await setting(page), want, link);
    });
  } finally {
    await withPage({}, (page) => page.evaluate(() => kovarex.lang('cs')));
  }
});

test('where the browser refuses the clipboard, the teacher is told, and the link stands ready to copy by hand', async () => {
  await withPage({ url: `${siteUrl}?class=3b&lang=en`, width: 1366, height: 768 }, async (page) => {
    await page.evaluate(() => {
      const refuse = async () => { throw new DOMException('refused', 'NotAllowedError'); };
      navigator.clipboard.write = refuse;
      navigator.clipboard.writeText = refuse;
    });
    const notice = async (entry) => {
      await openMenu(page);
      await page.click(entry);
      await page.waitForSelector('dialog.notice[open]');
      const seen = await page.$eval('dialog.notice[open]', (d) => ({
        text: d.querySelector('p').textContent,
        copyable: d.querySelector('.copyable') ? d.querySelector('.copyable').value : null,
        selected: document.activeElement.classList.contains('copyable')
          ? document.activeElement.selectionEnd - document.activeElement.selectionStart : 0,
      }));
      await page.click('dialog.notice[open] button');
      await page.waitForFunction(() => !document.querySelector('dialog.notice'));
      return seen;
    };
    assert.deepEqual(await notice('#menu-copy'), {
      text: 'The browser did not allow copying the picture. Save it as a file instead (Ctrl+S).', copyable: null, selected: 0,
    });
    const link = await notice('#menu-link');
    assert.equal(link.text, 'The browser did not allow copying the link. Copy it from here:');
    assert.match(link.copyable, /\?class=3b&mode=plus&lang=en$/, 'the address\'s other keys kept');
    assert.equal(link.selected, link.copyable.length, 'selected, ready for Ctrl+C');
  });
});

// The mode's click and START's both reach the canvas: the mode's redraws
// parts (the other input's plots and terminals) that START does not.
test('a lesson link that sets the mode and starts shows on the canvas what the program shows', async () => {
  const page = await browser.newPage();
  try {
    await page.setViewport({ width: 1366, height: 768 });
    await page.goto(`${siteUrl}?mode=shaper&run&zoom=1`);
    await page.waitForFunction(() => window.kovarex !== undefined);
    await page.evaluate(() => kovarex.click('Panel7'));  // STOP: no tick between the two reads
    const canvas = `(() => { const c = document.querySelector('canvas');
      return c.getContext('2d').getImageData(0, 0, c.width, c.height); })()`;
    const diff = differences(await imageBytes(page, canvas), await imageBytes(page, 'kovarex.scene(1)'));
    assert.equal(diff.count, 0, diff.first.join('; '));
  } finally {
    await page.close();
  }
});

// A browser that asks for reduced motion: the first START leaves the
// animation held, the canvas shows the pause mark in its corner over the
// picture the page keeps, and the menu offers to continue. P starts the
// motion and takes the mark away; held again, STOP takes it away too.
// Without the wish, START runs and the canvas is the picture as before.
for (const reducedMotion of [true, false]) {
  test(`${reducedMotion ? 'with' : 'without'} reduced motion START ${reducedMotion ? 'leaves the animation held with the pause mark' : 'runs it'}`, async () => {
    await withPage({ url: oneToOneUrl, width: 1366, height: 768, reducedMotion, running: true }, async (page) => {
      await page.evaluate(() => kovarex.pause());  // the real clock stands; the session decides the rest
      await page.evaluate(() => kovarex.click('Panel7'));
      const canvas = `(() => { const c = document.querySelector('canvas');
        return c.getContext('2d').getImageData(0, 0, c.width, c.height); })()`;
      const mark = { left: 603, top: 347, width: 24, height: 24 };
      const shown = async () => {
        const diff = differences(await imageBytes(page, canvas), await imageBytes(page, 'kovarex.scene(1)'));
        const outside = differences(await imageBytes(page, canvas), await imageBytes(page, 'kovarex.scene(1)'), [mark]);
        return { inMark: diff.count - outside.count, outside: outside.count };
      };
      const title = () => page.evaluate(() => document.title);
      if (!reducedMotion) {
        assert.deepEqual(await shown(), { inMark: 0, outside: 0 });
        assert.doesNotMatch(await title(), /pozastaveno/);
        return;
      }
      const held = await shown();
      assert.equal(held.outside, 0);
      assert.ok(held.inMark > 200, `the mark covers ${held.inMark} pixels`);
      assert.match(await title(), /pozastaveno/);
      await openMenu(page);
      assert.ok(await page.evaluate(() => [...document.querySelectorAll('[role="menuitem"], [role="menuitemcheckbox"]')]
        .some((item) => item.textContent.includes('Pokračovat'))));
      await page.keyboard.press('Escape');
      await page.evaluate(() => document.querySelector('canvas').focus());
      await page.keyboard.press('p');
      assert.deepEqual(await shown(), { inMark: 0, outside: 0 }, 'P continues');
      assert.doesNotMatch(await title(), /pozastaveno/);
      await page.keyboard.press('p');
      assert.ok((await shown()).inMark > 200, 'held again');
      await page.evaluate(() => kovarex.click('Panel7'));
      assert.deepEqual(await shown(), { inMark: 0, outside: 0 }, 'STOP');
    });
  });
}

test('the menu opens by right click and by keyboard, is an ARIA menu, and holds, steps and changes speed', { timeout: 60000 }, async () => {
  await withPage({ width: 1366, height: 768, running: true }, async (page) => {
    await page.evaluate(() => kovarex.click('Panel7'));
    const b = await (await page.$('canvas')).boundingBox();
    await page.mouse.click(b.x + b.width / 2, b.y + b.height / 2, { button: 'right' });
    assert.equal(await page.$eval('[role=menu]', (m) => m.hidden), false);
    await page.keyboard.press('Escape');
    assert.equal(await page.$eval('[role=menu]', (m) => m.hidden), true);

    await page.keyboard.down('Shift');
    await page.keyboard.press('F10');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'menu-pause');
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'menu-step');
    await page.keyboard.press('ArrowUp');
    await page.keyboard.press('Enter');
    assert.equal(await page.$eval('[role=menu]', (m) => m.hidden), true);
    assert.equal(await page.title(), 'Kovarex – pozastaveno', 'the title tells it is held, as the desktop\'s does');

    // From here on the page's time is the browser's virtual time, which the
    // test moves on. Held: a second of it moves nothing; N moves exactly one tick.
    const time = await virtualTime(page);
    const held = await dump(page);
    await time.advance(1000);
    assert.deepEqual(await dump(page), held);
    await page.keyboard.press('n');
    // One tick steps the phase by one, 21 wrapping to 13 and 29 to 21.
    const step = (phase) => ({ 21: 13, 29: 21 }[phase + 1] ?? phase + 1);
    const next = step(held.Phase);
    assert.equal((await dump(page, 'Phase')).Phase, next);
    await time.advance(300);
    assert.equal((await dump(page, 'Phase')).Phase, next, 'still held after the step');

    // Continued and switched to 400 ms at once, the tick due 100 ms on stays
    // due; the ones after it come every 400 ms: five in two seconds, not 20.
    await page.keyboard.press('p');
    assert.equal(await page.title(), 'Kovarex');
    await openMenu(page);
    // With the mouse at the entry's middle: page.click waits for the page to
    // draw a frame first, which stopped time never brings.
    const entry = await page.$eval('#menu-speed-4', (e) => {
      const r = e.getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    });
    await page.mouse.click(entry.x, entry.y);
    assert.equal(await page.$eval('[role=menu]', (m) => m.hidden), true);
    // The phase looked at every 100 ms, half-way between the ticks' times.
    const phases = [];
    const expected = [];
    for (let ms = 50, phase = next; ms < 2000; ms += 100) {
      await time.advance(ms === 50 ? 50 : 100);
      phases.push((await dump(page, 'Phase')).Phase);
      if (ms % 400 === 150) phase = step(phase);
      expected.push(phase);
    }
    assert.deepEqual(phases, expected, 'a tick at 100 ms, then every 400 ms');
  });
});

test('the list of languages keeps the focus while one arrows through it, and a letter there chooses, not the menu\'s key', async () => {
  try {
    await withPage({ width: 1366, height: 768, running: true }, async (page) => {
      await page.evaluate(() => kovarex.click('Panel7'));
      await page.focus('select.language');
      const chosen = [];
      for (const key of ['ArrowDown', 'ArrowDown', 'ArrowUp', 'p']) {
        await page.keyboard.press(key);
        chosen.push(await page.evaluate(() => [document.documentElement.lang, document.activeElement.className]));
      }
      assert.deepEqual(chosen, [['en', 'language'], ['sk', 'language'], ['en', 'language'], ['pl', 'language']]);
      assert.equal(await page.title(), 'Kovarex', 'not held');
      await page.focus('#Button3');
      await page.keyboard.press('p');
      assert.equal(await page.title(), 'Kovarex – wstrzymano', 'held by P outside the list');
    });
  } finally {
    await withPage({}, (page) => page.evaluate(() => kovarex.lang('cs')));
  }
});

// A choice arrowed to in the open list is committed by the browser when the
// list loses the focus, which a change of language causes by rebuilding the
// lines the list stands in; the language chosen after it still wins.
test('a language chosen while a choice in the open list is pending is the one shown, without an error', async () => {
  try {
    await withPage({ width: 1366, height: 768 }, async (page) => {
      await page.focus('select.language');
      await page.keyboard.press('Space');
      await page.keyboard.press('ArrowDown');
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'cs', 'the choice waits in the open list');
      const thrown = await page.evaluate(() => {
        try { kovarex.lang('de'); return null; } catch (e) { return `${e.name}: ${e.message}`; }
      });
      assert.equal(thrown, null);
      const shown = await page.evaluate(() => ({
        lang: document.documentElement.lang,
        list: document.querySelector('select.language').value,
        kept: localStorage.getItem('kovarex.lang'),
        heading: document.querySelectorAll('header.intro').length,
        captions: [...document.querySelectorAll('[data-element] > span')].map((s) => s.textContent),
        explanation: document.querySelector('.explanation-toggle').textContent,
      }));
      assert.deepEqual({ ...shown, captions: shown.captions.includes('Schmitt-Trigger') },
                       { lang: 'de', list: 'de', kept: 'de', heading: 1, captions: true, explanation: 'Erklärung' });
    });
  } finally {
    await withPage({}, (page) => page.evaluate(() => kovarex.lang('cs')));
  }
});

// Headless, full screen keeps the window's size; what it shows still changes.
test('F11 and the menu\'s entry put the page in full screen with only the program, as large as the window allows', async () => {
  await withPage({ width: 1366, height: 768 }, async (page) => {
    const seen = () => page.evaluate(() => ({
      full: document.fullscreenElement !== null,
      intro: document.querySelector('.intro').getClientRects().length > 0,
      width: document.querySelector('canvas').width,
      checked: document.getElementById('menu-fullscreen').getAttribute('aria-checked'),
    }));
    const windowed = await seen();
    assert.deepEqual(windowed, { full: false, intro: true, width: windowed.width, checked: 'false' });
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement !== null);
    await page.waitForFunction((w) => document.querySelector('canvas').width !== w, {}, windowed.width);
    assert.deepEqual(await seen(), { full: true, intro: false, width: Math.round(633 * Math.min(1366 / 633, 768 / 377)), checked: 'true' });
    await openMenu(page);
    await page.click('#menu-fullscreen');
    await page.waitForFunction(() => document.fullscreenElement === null);
    await page.waitForFunction((w) => document.querySelector('canvas').width === w, {}, windowed.width);
    assert.deepEqual(await seen(), windowed);
  });
});

test('the button above the program opens the teacher\'s menu beneath it, for a screen without a right click', async () => {
  await withPage({ width: 390, height: 844, scale: 3, running: true }, async (page) => {
    await page.evaluate(() => kovarex.click('Panel7'));
    await page.click('.menu-button');
    const placed = await page.evaluate(() => {
      const b = document.querySelector('.menu-button').getBoundingClientRect();
      const m = document.querySelector('[role=menu]');
      const r = m.getBoundingClientRect();
      return { hidden: m.hidden, below: r.top >= b.bottom - 1, inside: r.left >= 0 && r.right <= innerWidth };
    });
    assert.deepEqual(placed, { hidden: false, below: true, inside: true });
    await page.click('#menu-pause');
    assert.equal(await page.title(), 'Kovarex – pozastaveno');
    assert.equal(await page.$eval('.menu-button', (b) => b.textContent), 'Nabídka učitele');
  });
});

// Opened by the window's edge the menu moves up and left to stay whole; a
// window lower than the menu scrolls it. No entry ever breaks onto two lines.
test('opened near the window\'s right and bottom edge, the menu lies inside the window with every entry on one line', { timeout: 60000 }, async () => {
  const cases = [
    { lang: 'en', width: 1366, height: 768, at: [1350, 700], scrolls: false },
    { lang: 'en', width: 1366, height: 768, at: [1350, 700], fullScreen: true, scrolls: false },
    { lang: 'de', width: 1024, height: 768, at: [1020, 760], scrolls: false },
    { lang: 'en', width: 1366, height: 400, at: [1360, 390], scrolls: true },
  ];
  for (const c of cases) {
    const name = `${c.lang} ${c.width} × ${c.height}${c.fullScreen ? ' in full screen' : ''}`;
    await withPage({ url: `${siteUrl}?lang=${c.lang}`, width: c.width, height: c.height }, async (page) => {
      if (c.fullScreen) {
        await page.keyboard.press('F11');
        await page.waitForFunction(() => document.fullscreenElement !== null);
      }
      await page.mouse.click(...c.at, { button: 'right' });
      const seen = await page.$eval('[role=menu]', (m) => {
        const r = m.getBoundingClientRect();
        // The entries shown: a folded group's are not.
        const items = [...m.querySelectorAll('.menu-item')].filter((i) => i.offsetParent !== null);
        const line = Math.min(...items.map((i) => i.getBoundingClientRect().height));
        return {
          inside: r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight,
          box: [r.left, r.top, r.right, r.bottom].join(', '),
          wrapped: items.filter((i) => i.getBoundingClientRect().height > line + 0.5).map((i) => i.textContent),
          cut: items.filter((i) => i.scrollWidth > i.clientWidth).map((i) => i.textContent),
          scrolls: m.scrollHeight > m.clientHeight,
        };
      });
      assert.deepEqual(seen, { inside: true, box: seen.box, wrapped: [], cut: [], scrolls: c.scrolls }, name);
    });
  }
});

// The explanation's key and entry are the desktop's; the button above the
// program and the entry show one state.
test('F2 and the menu\'s explanation entry show and hide the strip, as the button beside the languages does', { timeout: 60000 }, async () => {
  await withPage({ width: 1366, height: 768 }, async (page) => {
    const seen = () => page.evaluate(() => ({
      hidden: document.querySelector('.explanation').hidden,
      pressed: document.querySelector('.explanation-toggle').getAttribute('aria-pressed'),
      checked: document.getElementById('menu-explanation').getAttribute('aria-checked'),
    }));
    assert.deepEqual(await seen(), { hidden: true, pressed: 'false', checked: 'false' });
    await page.keyboard.press('F2');
    await openMenu(page);
    assert.deepEqual(await seen(), { hidden: false, pressed: 'true', checked: 'true' });
    await page.click('#menu-explanation');
    assert.equal(await page.$eval('[role=menu]', (m) => m.hidden), true);
    assert.deepEqual((({ hidden, pressed }) => ({ hidden, pressed }))(await seen()), { hidden: true, pressed: 'false' });
    await page.click('.explanation-toggle');
    await page.keyboard.press('F2');
    assert.equal((await seen()).hidden, true);
  });
});

// The languages are in the menu as on the desktop, where a teacher in full
// screen finds them; a window lower than the menu scrolls it.
test('the menu\'s languages switch the page\'s texts, show the one chosen and keep it for the next visit', { timeout: 60000 }, async () => {
  const captions = (page) => page.$$eval('[data-element] > span', (spans) => spans.map((s) => s.textContent));
  const saveKeys = (page) => page.$eval('#menu-save', (i) => [i.lastChild.textContent, i.getAttribute('aria-keyshortcuts')]);
  const openedMenu = async (page) => {
    await openMenu(page);
    return page.$eval('[role=menu]', (m) => ({
      bottom: m.getBoundingClientRect().bottom,
      names: [...m.querySelectorAll('[lang]')].map((i) => i.textContent),
      checked: [...m.querySelectorAll('[lang][aria-checked=true]')].map((i) => i.lang),
    }));
  };
  try {
    await withPage({ width: 1366, height: 400 }, async (page) => {
      const menu = await openedMenu(page);
      assert.deepEqual(menu.names, languageCodes().map(ownName));
      assert.deepEqual(menu.checked, ['cs']);
      assert.deepEqual(await saveKeys(page), ['Ctrl+S', 'Control+S']);
      assert.ok(menu.bottom <= 400, `the menu ends at ${menu.bottom} in a window 400 high`);
      await page.click('#menu-lang-de');
      assert.ok((await captions(page)).includes('Schmitt-Trigger'));
      assert.equal(await page.$eval('select.language', (s) => s.value), 'de');
      assert.deepEqual((await openedMenu(page)).checked, ['de']);
      assert.equal(await page.$eval('#menu-about > span', (s) => s.textContent), 'Über das Programm');
      // As a German keyboard labels the key, and as the desktop's menu shows it.
      assert.deepEqual(await saveKeys(page), ['Strg+S', 'Control+S']);
    });
    await withPage({}, async (page) => {
      assert.ok((await captions(page)).includes('positiver Impuls'), 'the choice is kept');
      assert.deepEqual((await openedMenu(page)).checked, ['de']);
    });
  } finally {
    await withPage({}, (page) => page.evaluate(() => kovarex.lang('cs')));
  }
});

test('the menu\'s group "Ovládání" opens in place and holds the modes, START/STOP and the trigger buttons with their keys', async () => {
  await withPage({ width: 1366, height: 1100 }, async (page) => {
    await openMenu(page);
    // The menu folds more than one group: this one by its title.
    const opener = await page.evaluateHandle(() => [...document.querySelectorAll('[role=menu] [aria-expanded]')]
      .find((o) => o.firstChild.textContent === 'Ovládání'));
    assert.equal(await opener.evaluate((o) => o.getAttribute('aria-expanded')), 'false');
    const entries = () => opener.evaluate((o) => [...o.nextElementSibling.querySelectorAll('.menu-item')].map((i) =>
      [i.firstChild.textContent, i.lastChild.textContent, i.offsetParent !== null, i.getAttribute('aria-checked')].join(' ')));
    assert.ok((await entries()).every((e) => e.includes(' false ')), 'folded');
    await opener.click();
    assert.equal(await page.$eval('[role=menu]', (m) => m.hidden), false, 'opening the group keeps the menu open');
    assert.deepEqual(await entries(), [
      'kladný impuls 1 true true', 'záporný impuls 2 true false', 'jeden vstup 3 true false', 'společný vstup 4 true false',
      'tvarovač 5 true false', 'dělič kmitočtu 6 true false', 'START S true ', 'Horní tlačítko A true ', 'Dolní tlačítko B true ',
      // and the scope with its cursors' keys
      'Osciloskop O true false', 'Hysterezní smyčka Hysterezní smyčka true false', 'Kurzor A vlevo Left true ',
      'Kurzor A vpravo Right true ', 'Kurzor B vlevo Shift+Left true ', 'Kurzor B vpravo Shift+Right true ']);
    await page.click('#menu-mode-shaper');
    assert.equal(await page.$eval('[role=menu]', (m) => m.hidden), true);
    assert.equal((await dump(page, 'Panel4')).Panel4.BevelOuter, 'bvLowered', 'the entry clicked the panel');
    await openMenu(page);
    assert.deepEqual(await page.$$eval('#menu-upper-button, #menu-lower-button', (items) => items.map((i) => i.getAttribute('aria-disabled'))),
                     ['true', 'true'], 'the shaper hides the trigger buttons');
    await page.keyboard.press('Escape');
    await page.keyboard.press('KeyS');
    await openMenu(page);
    assert.equal(await page.$eval('#menu-start', (i) => i.firstChild.textContent), 'STOP');
  });
});

test('Z switches the slow switch of the group "Obvod"; ?slowswitch=1 opens with it, and the strip tells the chain of causes frame by frame', async () => {
  await withPage({ width: 1366, height: 1100 }, async (page) => {
    await page.keyboard.press('KeyZ');
    await openMenu(page);
    assert.equal(await page.$eval('#menu-slow-switch', (i) => i.getAttribute('aria-checked')), 'true', 'Z checks it');
  });
  await withPage({ url: `${siteUrl}?explain=1&slowswitch=1`, width: 1366, height: 1100 }, async (page) => {
    const leads = await page.evaluate(() => {
      kovarex.click('Panel7');
      kovarex.tick(20);
      kovarex.click('Button3');
      const seen = [];
      for (let i = 0; i < 31; ++i) {
        kovarex.tick(1);
        const lead = document.querySelector('.explanation .explanation-lead');
        const text = lead ? lead.textContent : '';
        if (seen[seen.length - 1] !== text) seen.push(text);
      }
      return seen;
    });
    assert.deepEqual(leads.slice(0, 6), ['Vstup žene proud do báze T2.', 'T2 se začíná otevírat a napětí jeho kolektoru klesá.',
      'Přes R3 teče do báze T1 méně proudu.', 'T1 se začíná zavírat a napětí jeho kolektoru stoupá.',
      'Přes R2 teče do báze T2 víc proudu.',
      'Změna sama sebe posiluje, až je T2 v nasycení a T1 zavřený: obvod se překlopil.']);
    assert.equal(leads.length, 7, 'then the strip tells the click as without the slow switch');
  });
});

test('a first visit speaks the browser\'s language when the page has it; a language chosen and ?lang win over it', async () => {
  const shown = (page) => page.evaluate(() => [document.documentElement.lang, document.querySelector('select.language').value]);
  for (const [languages, expected] of [['de-DE,de', 'de'], ['fr-FR,fr,sk', 'sk'], ['fr-FR,fr', 'cs']]) {
    const own = await launch({ languages });
    try {
      const page = await openPage(own, { url: siteUrl });
      assert.deepEqual(await shown(page), [expected, expected], languages);
      if (languages === 'de-DE,de') {
        assert.equal(await page.$eval('#menu-about > span', (s) => s.textContent), 'Über das Programm');
        const asked = await openPage(own, { url: `${siteUrl}?lang=pl` });
        assert.deepEqual(await shown(asked), ['pl', 'pl'], '?lang wins');
        await asked.close();
        await page.evaluate(() => kovarex.lang('cs'));
        await page.reload();
        await page.waitForFunction(() => window.kovarex !== undefined);
        assert.deepEqual(await shown(page), ['cs', 'cs'], 'the Czech chosen wins');
      }
      assert.deepEqual(page.errors, []);
      await page.close();
    } finally {
      await close(own);
    }
  }
});

test('About speaks the page\'s language, names the version and links the homepage and the source', async () => {
  await withPage({ url: siteUrl + '?lang=de', width: 1024, height: 768 }, async (page) => {
    await page.keyboard.press('F1');
    const about = await page.$eval('dialog[open]', (d) => {
      // The lines the licence's identifier takes.
      const walker = document.createTreeWalker(d, NodeFilter.SHOW_TEXT);
      let node = walker.nextNode();
      while (node && !node.data.includes('GPL-3.0-or-later')) node = walker.nextNode();
      const range = document.createRange();
      range.setStart(node, node.data.indexOf('GPL-3.0-or-later'));
      range.setEnd(node, node.data.indexOf('GPL-3.0-or-later') + 'GPL-3.0-or-later'.length);
      return {
        title: d.querySelector('h2').textContent,
        text: d.innerText,
        links: [...d.querySelectorAll('a')].map((a) => a.href),
        focused: document.activeElement.textContent,
        licenceLines: new Set([...range.getClientRects()].map((r) => Math.round(r.top))).size,
      };
    });
    assert.equal(about.title, 'Über Kovarex');
    assert.match(about.text, /Kovarex Version \d+\.\d+/);
    assert.match(about.text, /Kovarex zeigt, wie eine bistabile Kippstufe/);
    assert.match(about.text, /GPL-3\.0-or-later/);
    assert.equal(about.licenceLines, 1, 'the licence\'s identifier is not broken at its hyphens');
    assert.deepEqual(about.links, ['https://kovarex.cz/', 'https://kovarex.cz/zdroj/']);
    assert.equal(about.focused, 'Schließen', 'the button that closes it has the focus, as in a message box');
    // Tab and Shift+Tab reach the links as in any dialog of the browser; the
    // program's own Tab, kept between its two buttons, stays outside it.
    const focus = () => page.evaluate(() => document.activeElement.href || document.activeElement.textContent);
    const steps = [];
    for (const backwards of [true, true, false, false]) {
      if (backwards) await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      if (backwards) await page.keyboard.up('Shift');
      steps.push(await focus());
    }
    assert.deepEqual(steps, ['https://kovarex.cz/zdroj/', 'https://kovarex.cz/', 'https://kovarex.cz/zdroj/', 'Schließen']);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Button5', 'closed, Tab is the program\'s again');
  });
});

// Ctrl+S, and the PNG the browser downloads (`downloads` follows them), with
// the file's name.
async function savedPicture(page, downloads) {
  const before = new Date();
  await page.keyboard.down('Control');
  await page.keyboard.press('s');
  await page.keyboard.up('Control');
  const { name, file } = await downloads.next();
  const minutes = [before, new Date()].map((d) => [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes()]
    .map((n) => String(n).padStart(2, '0')).join('-'));
  return Object.assign(readPng(file), { name, minutes });
}

// The name the desktop proposes: the mode's Czech name and the minute it was saved in.
function assertProposedName(saved, mode) {
  assert.ok(saved.minutes.some((m) => saved.name === `kovarex-${mode}-${m}.png`), `${saved.name} at ${saved.minutes}`);
}

// body(downloads): what the page downloads, followed (lib/downloads.mjs).
async function withDownloads(page, body) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kovarex-save-'));
  try {
    await body(await followDownloads(page, dir));
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The rectangles of the column and the buttons that show, at scale k.
function windowRects(page, k) {
  return page.evaluate((k) => ['Panel1', 'Button3', 'Button5']
    .filter((name) => document.getElementById(name).getClientRects().length > 0)
    .map((name) => {
      const scene = document.getElementById('Panel9').getBoundingClientRect();
      const r = document.getElementById(name).getBoundingClientRect();
      const s = scene.width / 633;
      return { left: Math.round((r.left - scene.left) / s) * k, top: Math.round((r.top - scene.top) / s) * k,
               width: Math.round(r.width / s) * k, height: Math.round(r.height / s) * k };
    }), k);
}

// The pixels of `image` inside the rectangles, everything else black.
function only(image, rects) {
  const out = { width: image.width, height: image.height, data: Buffer.alloc(image.data.length) };
  for (const r of rects) {
    for (let y = r.top; y < r.top + r.height; ++y) {
      const at = 4 * (y * image.width + r.left);
      image.data.copy(out.data, at, at, at + 4 * r.width);
    }
  }
  return out;
}

test('zoom and fit size the backing store; the saved picture is the program\'s composite at that zoom with the page\'s panels', { timeout: 60000 }, async () => {
  await withPage({ width: 1366, height: 768 }, async (page) => {
    await withDownloads(page, async (downloads) => {
      await page.evaluate(() => { kovarex.click('Panel4'); kovarex.click('Panel7'); kovarex.tick(7); });
      await page.keyboard.down('Control');
      await page.keyboard.press('Digit0');
      await page.keyboard.up('Control');
      assert.equal(await page.$eval('canvas', (c) => c.width), 633);
      await openMenu(page);
      await page.click('#menu-zoom-2');
      assert.equal(await page.$eval('canvas', (c) => c.width), 1266);
      const saved = await savedPicture(page, downloads);
      assertProposedName(saved, 'tvarovac');
      const rects = await windowRects(page, 2);
      assert.equal(rects.length, 1, 'the shaper hides both buttons');
      const scene = differences(saved, await imageBytes(page, 'kovarex.scene(2)'), rects);
      assert.equal(scene.count, 0, scene.first.join('; '));
      // The column is there, drawn: its sky blue, and the caption's dark pixels.
      const column = only(saved, rects);
      let skyBlue = 0;
      let dark = 0;
      for (let p = 0; p < column.data.length; p += 4) {
        const [r, g, bl] = column.data.subarray(p, p + 3);
        if (r === 166 && g === 202 && bl === 240) ++skyBlue;
        if (r + g + bl < 150) ++dark;
      }
      assert.ok(skyBlue > rects[0].width * rects[0].height / 2, `${skyBlue} sky-blue pixels`);
      assert.ok(dark > 500, `${dark} dark pixels of the captions`);

      await openMenu(page);
      await page.click('#menu-zoom-fit');
      const area = await page.$eval('#stage', (s) => s.getBoundingClientRect().toJSON());
      const factor = Math.min(area.width / 633, area.height / 377, 3);
      assert.equal(await page.$eval('canvas', (c) => c.width), Math.round(633 * factor));
    });
  });
});

// One step larger or smaller goes from the fit to the next whole zoom that
// way, as on the desktop, then through the whole zooms to 1 and 3.
test('Zoom In and Zoom Out step from the fit to the next whole zoom either way, then to 1 and 3', { timeout: 60000 }, async () => {
  const zoomKey = async (page, key) => {
    await page.keyboard.down('Control');
    await page.keyboard.press(key);
    await page.keyboard.up('Control');
  };
  const shown = async (page) => (await page.$eval('canvas', (c) => c.width)) / 633;
  const disabled = async (page) => {
    await openMenu(page);
    const state = await page.$$eval('#menu-zoom-in, #menu-zoom-out', (items) => items.map((i) => i.getAttribute('aria-disabled') === 'true'));
    await page.keyboard.press('Escape');
    return { in: state[0], out: state[1] };
  };
  for (const [width, height, below, above] of [[1366, 768, 1, 2], [1920, 1080, 2, 3]]) {
    await withPage({ width, height }, async (page) => {
      const fit = await shown(page);
      assert.ok(fit > below && fit < above, `${width} × ${height}: the fit ${fit} lies between ${below} and ${above}`);
      assert.deepEqual(await disabled(page), { in: false, out: false }, 'from the fit both ways');
      await zoomKey(page, 'Equal');
      assert.equal(await shown(page), above, 'one step larger than the fit');
      for (let k = above + 1; k <= 3; ++k) {
        await zoomKey(page, 'Equal');
        assert.equal(await shown(page), k);
      }
      await zoomKey(page, 'Equal');
      assert.equal(await shown(page), 3, 'no larger than 3');
      assert.equal((await disabled(page)).in, true);

      await openMenu(page);
      await page.click('#menu-zoom-fit');
      await zoomKey(page, 'Minus');
      assert.equal(await shown(page), below, 'one step smaller than the fit');
      for (let k = below - 1; k >= 1; --k) {
        await zoomKey(page, 'Minus');
        assert.equal(await shown(page), k);
      }
      await zoomKey(page, 'Minus');
      assert.equal(await shown(page), 1, 'no smaller than 1');
      assert.equal((await disabled(page)).out, true);
    });
  }
});

test('at zoom 1 the saved picture is the desktop\'s shot in the scene, and the page\'s own panels over it', { timeout: 60000 }, async () => {
  const sequence = [['click', 'Panel8'], ['click', 'Panel7'], ['tick', 23], ['click', 'Button5'], ['tick', 2]];
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kovarex-shot-'));
  try {
    const shot = path.join(dir, 'desktop.png');
    runScenario([...sequence.map((c) => c.join(' ')), `shot ${shot} 1`]);
    const desktop = readPng(shot);
    await withPage({ width: 1366, height: 768, url: oneToOneUrl }, async (page) => {
      await withDownloads(page, async (downloads) => {
        await page.evaluate((sequence) => {
          for (const [what, arg] of sequence) what === 'tick' ? kovarex.tick(arg) : kovarex.click(arg);
        }, sequence);
        const saved = await savedPicture(page, downloads);
        assertProposedName(saved, 'spolecny-vstup');
        const rects = await windowRects(page, 1);
        assert.equal(rects.length, 3, 'the column and both buttons');
        const scene = differences(saved, desktop, rects);
        assert.equal(scene.count, 0, scene.first.join('; '));
        // Inside them, what the page shows on the screen: the column to the
        // pixel; the buttons' gradients and rounded corners within a shade.
        const origin = await sceneOrigin(page);
        const screen = PNG.sync.read(await page.screenshot({ clip: { ...origin, width: 633, height: 377 } }));
        const column = differences(only(saved, rects.slice(0, 1)), only(screen, rects.slice(0, 1)));
        assert.equal(column.count, 0, column.first.join('; '));
        const a = only(saved, rects.slice(1)).data;
        const b = only(screen, rects.slice(1)).data;
        let apart = 0;
        for (let p = 0; p < a.length; p += 4) {
          if (Math.max(...[0, 1, 2].map((c) => Math.abs(a[p + c] - b[p + c]))) > 24) ++apart;
        }
        assert.ok(apart <= 8, `${apart} pixels of the buttons differ by more than a shade`);
      });
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

// As the desktop's picture: with the explanation shown, the strip stands below
// the scene at the picture's scale, the same in the file and on the clipboard.
test('with the explanation shown the saved and the copied picture have the strip below the scene, at the picture\'s scale', { timeout: 60000 }, async () => {
  const k = 2;
  await withPage({ width: 1400, height: 1000, url: `${siteUrl}?zoom=${k}` }, async (page) => {
    await withDownloads(page, async (downloads) => {
      await page.evaluate(() => {
        navigator.clipboard.write = async ([item]) => {
          const bytes = new Uint8Array(await (await item.getType('image/png')).arrayBuffer());
          window.copiedPng = btoa(String.fromCharCode(...bytes));
        };
        kovarex.click('Panel4');
        kovarex.click('Panel7');
        kovarex.tick(7);
      });
      const plain = await savedPicture(page, downloads);
      assert.deepEqual([plain.width, plain.height], [633 * k, 377 * k]);
      await page.keyboard.press('F2');
      const strip = await page.$eval('.explanation', (e) => ({ hidden: e.hidden, height: e.offsetHeight, text: e.textContent }));
      assert.equal(strip.hidden, false);
      const explained = await savedPicture(page, downloads);
      assert.deepEqual([explained.width, explained.height], [plain.width, plain.height + strip.height * k]);
      const top = differences(crop(explained, 0, 0, plain.width, plain.height), plain);
      assert.equal(top.count, 0, top.first.join('; '));

      // The strip as the screen shows it at that size: its rule, its face
      // and its words, within the shades of the text's smoothing.
      const below = crop(explained, 0, plain.height, plain.width, strip.height * k);
      const origin = await page.$eval('.explanation', (e) => e.getBoundingClientRect().toJSON());
      const screen = PNG.sync.read(await page.screenshot({ clip: { x: origin.x, y: origin.y, width: origin.width, height: origin.height } }));
      assert.deepEqual([screen.width, screen.height], [below.width, below.height]);
      const rule = crop(below, 0, 0, below.width, k);
      assert.ok(rule.data.every((v, i) => (i % 4 === 3 ? v === 255 : v === 0xa0)), 'the rule across the top');
      const dark = (image) => {
        let n = 0;
        for (let p = 0; p < image.data.length; p += 4) if (image.data[p] + image.data[p + 1] + image.data[p + 2] < 200) ++n;
        return n;
      };
      assert.ok(dark(below) > 1000, `${dark(below)} dark pixels of the text '${strip.text}'`);
      const apart = differences(below, screen, [], 96);
      assert.ok(apart.count <= 200, `${apart.count} pixels differ from the screen: ${apart.first.join('; ')}`);

      await page.keyboard.down('Control');
      await page.keyboard.press('c');
      await page.keyboard.up('Control');
      await page.waitForFunction(() => window.copiedPng !== undefined);
      const copied = PNG.sync.read(Buffer.from(await page.evaluate(() => window.copiedPng), 'base64'));
      const same = differences(copied, explained);
      assert.equal(same.count, 0, same.first.join('; '));
    });
  });
});

test('a pupil\'s page: heading, controls in reading order with names, the menu as a menu, no focus frame at load', async () => {
  await withPage({ width: 1366, height: 768 }, async (page) => {
    assert.equal(await page.$eval('h1', (h) => h.textContent.length > 0), true);
    assert.equal(await page.$eval('meta[property="og:image"]', (m) => m.content), 'preview.png');
    assert.ok(fs.existsSync(path.join(siteDir, 'preview.png')));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Button3');
    assert.equal(await page.evaluate(() => document.activeElement.matches(':focus-visible')), false);
    const names = [];
    const walk = (n) => { if (['button', 'StaticText'].includes(n.role) && n.name) names.push(n.name); (n.children || []).forEach(walk); };
    walk(await page.accessibility.snapshot());
    const order = ['START', 'režim:', 'kladný impuls', 'záporný impuls', 'jeden vstup', 'společný vstup', 'tvarovač',
                   'dělič kmitočtu', '2', '1'];
    const at = order.map((n) => names.indexOf(n));
    assert.ok(at.every((i, k) => i >= 0 && (k === 0 || i > at[k - 1])), `reading order: ${names.join(' | ')}`);
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.matches(':focus-visible')), true);
    await page.keyboard.press('ContextMenu');
    const tree = await page.accessibility.snapshot();
    const find = (n, role) => n.role === role ? n : (n.children || []).map((c) => find(c, role)).find(Boolean);
    const menu = find(tree, 'menu');
    assert.ok(menu, 'a menu in the accessibility tree');
    const roles = new Set();
    const collect = (n) => { roles.add(n.role); (n.children || []).forEach(collect); };
    collect(menu);
    for (const role of ['menuitem', 'menuitemradio', 'menuitemcheckbox']) assert.ok(roles.has(role), role);
  });
});

test('over http the service worker keeps the site: with the network cut, a reload still runs', { timeout: 60000 }, async () => {
  const server = await serve(siteDir);
  const page = await browser.newPage();
  let serverUp = true;
  try {
    await page.goto(`${server.url}?mode=shaper`);
    await page.waitForFunction(() => window.kovarex !== undefined);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });

    // The network goes three ways. Chromium's request interception sees only
    // what leaves for the network, never what the service worker answers from
    // its store; so it aborts everything it sees, the server stops, and offline
    // mode also keeps the worker's own refreshing fetches from getting out.
    await server.close();
    serverUp = false;
    const aborted = [];
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (request.isInterceptResolutionHandled()) return;
      // The program's WebAssembly travels inside its script as a data: address.
      if (request.url().startsWith('data:')) {
        request.continue().catch(() => {});
        return;
      }
      aborted.push(request.url());
      request.abort('internetdisconnected').catch(() => {});
    });
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForFunction(() => window.kovarex !== undefined, { timeout: 20000 });
    assert.ok(await page.evaluate(() => performance.getEntriesByType('navigation')[0].workerStart > 0),
              'the service worker answered the page');
    assert.equal((await dump(page, 'Panel4')).Panel4.Color, 'clSilver');
    assert.deepEqual(aborted, [], 'every file the page needs came from the store');

    // The interception is live: a request the worker leaves alone (another
    // origin) is aborted, and the page learns it failed.
    const other = 'http://127.0.0.2:9/elsewhere.png';
    const failed = await page.evaluate((url) => fetch(url).then(() => false, () => true), other);
    assert.equal(failed, true);
    assert.deepEqual(aborted, [other]);
  } finally {
    await page.close();
    if (serverUp) await server.close();
  }
});

// The scope's cursors on the arrow keys, as the menu's keys from kTools
// (Left, Right, Shift with them for B) wherever the focus is, as the desktop
// has them; not while a form's control or the open menu wants the arrows,
// and not while the scope is off, when they scroll the page as ever.
test('the arrow keys move the scope\'s cursors from anywhere but a form control or the open menu', async () => {
  await withPage({ url: oneToOneUrl.replace('?zoom=1', '?zoom=1&mode=shaper'), width: 900, height: 900 }, async (page) => {
    const prevented = () => page.evaluate(() => window.lastArrowPrevented);
    await page.evaluate(() => window.addEventListener('keydown', (e) => { window.lastArrowPrevented = e.defaultPrevented; }));
    await page.keyboard.press('ArrowRight');
    assert.equal(await prevented(), false, 'the scope off, the page keeps the key');
    await page.keyboard.press('o');
    await page.waitForFunction(() => !document.querySelector('canvas.scope').hidden);
    const picture = () => page.$eval('canvas.scope', (c) => Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data).join());
    const start = await picture();
    assert.notEqual(await page.evaluate(() => document.activeElement.className), 'scope', 'the scope has no focus');
    await page.keyboard.press('ArrowRight');
    assert.equal(await prevented(), true);
    const moved = await picture();
    assert.notEqual(moved, start, 'Right moved cursor A');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await picture(), start, 'and Left back');
    await page.keyboard.down('Shift');
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.up('Shift');
    const b = await picture();
    assert.notEqual(b, start, 'Shift+Left moved cursor B');
    assert.notEqual(b, moved);
    assert.equal(await page.$eval('#menu-cursor-b-left', (n) => n.getAttribute('aria-keyshortcuts')), 'Shift+ArrowLeft');

    // In a field of the panel the arrows move the caret; in the open menu they are its own.
    await page.keyboard.press('e');
    await page.focus('.experiment input[data-name="Um"]');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await picture(), b);
    assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Um');
    await page.click('.menu-button');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowDown');
    assert.equal(await picture(), b);
    assert.equal(await page.$eval('[role=menu]', (m) => m.hidden), false);
    assert.deepEqual(page.errors, []);
  });
});
