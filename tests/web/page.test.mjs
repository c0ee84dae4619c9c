// The page as a user and assistive technology meet it: where the panels and
// buttons stand and how they look, their roles and names, focus and keys, the
// real-time timer, and what a tick copies to the canvas.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';
import { PNG } from 'pngjs';
import { close, launch, openPage, sceneOrigin, virtualTime } from './lib/browser.mjs';
import { languageCodes, ownName } from './lib/catalogues.mjs';
import { siteDir, siteUrl } from './lib/paths.mjs';
import { serve } from './lib/server.mjs';

const kColors = { clWhite: 'rgb(255, 255, 255)', clSkyBlue: 'rgb(166, 202, 240)', clSilver: 'rgb(192, 192, 192)',
                  clBtnFace: 'rgb(240, 240, 240)' };

let browser;
before(async () => { browser = await launch(); });
after(async () => { await close(browser); });

async function withPage(options, body) {
  const page = await openPage(browser, options);
  try {
    await body(page);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
}

const dump = (page, ...names) => page.evaluate((names) => kovarex.dump(...names), names);

test('panels, label and buttons stand where the program puts them, in every mode', async () => {
  await withPage({}, async (page) => {
    for (const step of [null, 'Panel3', 'Panel6', 'Panel8', 'Panel4', 'Panel5', 'Panel2', 'Panel7']) {
      if (step) await page.evaluate((n) => kovarex.click(n), step);
      const mismatches = await page.evaluate((colors) => {
        const state = kovarex.dump();
        const out = [];
        for (const node of document.querySelectorAll('[data-element]')) {
          const e = state[node.id];
          const parent = node.parentElement.closest('[data-element]');
          const origin = (parent || node).getBoundingClientRect();
          const r = node.getBoundingClientRect();
          const shown = getComputedStyle(node).display !== 'none';
          if (shown !== e.Visible) out.push(`${node.id} visible ${shown}`);
          if (!e.Visible) continue;
          const where = [r.left - origin.left, r.top - origin.top, r.width, r.height];
          if (where.join() !== [e.Left, e.Top, e.Width, e.Height].join()) out.push(`${node.id} at ${where}`);
          const caption = node.querySelector(':scope > span').textContent;
          if ('Caption' in e && caption !== e.Caption) out.push(`${node.id} reads '${caption}'`);
          if ('Color' in e && getComputedStyle(node).backgroundColor !== colors[e.Color]) out.push(`${node.id} colour`);
        }
        return out;
      }, kColors);
      assert.deepEqual(mismatches, [], `after ${step ?? 'loading'}`);
    }
  });
});

test('captions use Times New Roman or its metric twin Liberation Serif, the buttons a sans serif', async () => {
  await withPage({}, async (page) => {
    const cdp = await page.createCDPSession();
    await cdp.send('DOM.enable');
    await cdp.send('CSS.enable');
    const { root } = await cdp.send('DOM.getDocument');
    const used = {};
    for (const [name, selector] of [['Panel2', '#Panel2 > span'], ['Label1', '#Label1 > span'], ['Button3', '#Button3 > span']]) {
      const { nodeId } = await cdp.send('DOM.querySelector', { nodeId: root.nodeId, selector });
      const { fonts } = await cdp.send('CSS.getPlatformFontsForNode', { nodeId });
      used[name] = fonts.map((f) => f.familyName);
    }
    for (const name of ['Panel2', 'Label1']) assert.ok(['Times New Roman', 'Liberation Serif'].includes(used[name][0]), `${name}: ${used[name]}`);
    assert.ok(['MS Sans Serif', 'Liberation Sans'].includes(used.Button3[0]), `Button3: ${used.Button3}`);
  });
});

// The RGB of a device pixel of a screenshot.
function pixel(png, x, y) {
  const p = 4 * (y * png.width + x);
  return [png.data[p], png.data[p + 1], png.data[p + 2]].join(',');
}

for (const scale of [1, 2]) {
  test(`bevels are rings of whole pixels, raised and lowered, at scale ${scale}`, async () => {
    await withPage({ scale }, async (page) => {
      const origin = await sceneOrigin(page);
      const shot = async () => PNG.sync.read(await page.screenshot({ clip: { ...origin, width: 633, height: 377 } }));
      const at = (png, x, y) => pixel(png, Math.floor(x * scale), Math.floor(y * scale));
      const { Left: left, Top: top, Width: width } = (await dump(page, 'Panel7')).Panel7;
      const face = { clBtnFace: '240,240,240', clSilver: '192,192,192' };

      let png = await shot();
      for (let ring = 0; ring < 3; ++ring) {
        assert.equal(at(png, left + ring, top + 12), '255,255,255', `raised: left ring ${ring}`);
        assert.equal(at(png, left + width - 1 - ring, top + 12), '128,128,128', `raised: right ring ${ring}`);
      }
      assert.equal(at(png, left + width - 1, top), '128,128,128', 'raised: the top right corner is shadow');
      assert.equal(at(png, left + width - 2, top), '255,255,255', 'raised: left of it, light');
      assert.equal(at(png, left + 3, top + 4), face.clBtnFace);

      await page.evaluate(() => kovarex.click('Panel7'));
      png = await shot();
      for (let ring = 0; ring < 3; ++ring) {
        assert.equal(at(png, left + ring, top + 12), '128,128,128', `lowered: left ring ${ring}`);
        assert.equal(at(png, left + width - 1 - ring, top + 12), '255,255,255', `lowered: right ring ${ring}`);
      }
      assert.equal(at(png, left + 3, top + 4), face.clSilver);
    });
  });
}

function findAll(node, match, out = []) {
  if (match(node)) out.push(node);
  for (const child of node.children || []) findAll(child, match, out);
  return out;
}

test('assistive technology finds the scene, the panels as buttons with the active mode pressed, and the trigger buttons', async () => {
  await withPage({}, async (page) => {
    const selectors = ['kladný impuls', 'záporný impuls', 'jeden vstup', 'společný vstup', 'tvarovač', 'dělič kmitočtu'];
    const look = async () => {
      const tree = await page.accessibility.snapshot({ interestingOnly: false });
      const buttons = findAll(tree, (n) => n.role === 'button');
      return {
        pressed: buttons.filter((b) => b.pressed === true).map((b) => b.name),
        names: buttons.map((b) => b.name),
        image: findAll(tree, (n) => n.role === 'img' || n.role === 'image').map((n) => n.name),
      };
    };
    let a11y = await look();
    // The scene first, then the parts of the schematic that name themselves.
    assert.equal(a11y.image[0], 'Kovarex');
    assert.ok(a11y.image.length > 1 && a11y.image.slice(1).every((name) => /^[^:]+: .+/.test(name)), a11y.image.join(' | '));
    // Beside the program's own buttons, only the switch of the explanation and
    // the button that opens the teacher's menu.
    assert.deepEqual([...a11y.names].sort(), [...selectors, 'START', '1', '2', 'Vysvětlení', 'Nabídka učitele'].sort());
    assert.deepEqual(a11y.pressed, ['kladný impuls']);

    await page.evaluate(() => kovarex.click('Panel4'));
    a11y = await look();
    assert.deepEqual(a11y.pressed, ['tvarovač']);
    assert.ok(!a11y.names.includes('1') && !a11y.names.includes('2'), 'hidden buttons are out of the tree');
  });
});

test('Tab moves between the two buttons and on out of the program, Space and Return press the focused one, panels keep the focus', async () => {
  await withPage({}, async (page) => {
    const focused = async () => {
      const d = await dump(page, 'Button3', 'Button5');
      return Object.keys(d).filter((n) => d[n].Focused);
    };
    const phase = async () => (await dump(page, 'Phase')).Phase;
    const clickMouse = async (name) => {
      const box = await (await page.$(`#${name}`)).boundingBox();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    };
    assert.deepEqual(await focused(), ['Button3'], 'the first tab stop has the focus at start');
    await page.keyboard.press('Tab');
    assert.deepEqual(await focused(), ['Button5']);
    await page.keyboard.press('Tab');
    assert.deepEqual(await focused(), [], 'from the last button Tab leaves the program');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.deepEqual(await focused(), ['Button5'], 'and Shift+Tab comes back');

    // Common input, settled with T1 conducting: every press flips the state.
    await clickMouse('Panel8');
    await clickMouse('Panel7');
    assert.deepEqual(await focused(), ['Button5'], 'clicking panels leaves the focus where it was');
    await page.evaluate(() => kovarex.tick(20));
    const before = await phase();
    assert.ok(before >= 13 && before <= 20, `settled in T1's state, Phase ${before}`);
    await page.keyboard.press('Space');
    assert.equal(await phase(), 22);
    await page.keyboard.press('Enter');
    assert.equal(await phase(), 13);
    await page.keyboard.down('Enter');
    await page.keyboard.down('Enter');  // held: a repeat
    await page.keyboard.up('Enter');
    assert.equal(await phase(), 22, 'a held Return presses once');

    await clickMouse('Panel4');
    assert.deepEqual(await focused(), [], 'no button left to hold the focus');
    await clickMouse('Panel2');
    await page.keyboard.press('Tab');
    assert.deepEqual(await focused(), ['Button3'], 'Tab starts again at the first tab stop');
  });
});

// No keyboard trap: Tab leads from the program through every control of the
// page, in reading order, and back into the program; Shift+Tab the other way.
test('Tab from the program reaches every control of the page and comes back, Shift+Tab the other way', async () => {
  await withPage({ width: 1366, height: 768 }, async (page) => {
    const at = () => page.evaluate(() => {
      const e = document.activeElement;
      return e === null || e === document.body ? 'body' : e.id || e.className || e.tagName.toLowerCase();
    });
    const walk = async (backwards) => {
      const seen = [await at()];
      if (backwards) await page.keyboard.down('Shift');
      for (let i = 0; i < 12; ++i) {
        await page.keyboard.press('Tab');
        seen.push(await at());
        if (seen.at(-1) === seen[0]) break;
      }
      if (backwards) await page.keyboard.up('Shift');
      return seen.filter((s) => s !== 'body');
    };
    assert.equal(await at(), 'Button3');
    const forwards = await walk(false);
    assert.equal(forwards.at(-1), 'Button3', `came back: ${forwards.join(' → ')}`);
    const controls = ['language', 'explanation-toggle', 'menu-button'];
    const places = controls.map((c) => forwards.indexOf(c));
    assert.ok(places.every((p, k) => p > 0 && (k === 0 || p > places[k - 1])), `in reading order: ${forwards.join(' → ')}`);
    assert.equal(forwards[1], 'Button5');
    const backwards = await walk(true);
    assert.deepEqual(backwards, [...forwards].reverse().slice(0, backwards.length), `back: ${backwards.join(' → ')}`);
    assert.equal(backwards.at(-1), 'Button3');
  });
});

// A lesson by keys alone, pressed as the keyboard does: every mode, START and
// both trigger buttons, dumped as the same lesson clicked. The mouse gives the
// button it clicks the focus; a key leaves the focus where it was.
test('every mode, START and both trigger buttons by their keys are the same lesson as clicked', async () => {
  const modes = [['Digit1', 'Panel2'], ['Digit2', 'Panel3'], ['Numpad3', 'Panel6'], ['Digit4', 'Panel8'],
                 ['Digit5', 'Panel4'], ['Digit6', 'Panel5']];
  const withoutFocus = (d) => {
    for (const b of ['Button3', 'Button5']) delete d[b].Focused;
    return d;
  };
  const lesson = async (page, act) => {
    const dumps = [];
    for (const [key, selector] of modes) {
      await act(key, selector);
      await act('KeyS', 'Panel7');
      await page.evaluate(() => kovarex.tick(7));
      await act('KeyA', 'Button5');
      await page.evaluate(() => kovarex.tick(3));
      await act('KeyB', 'Button3');
      await page.evaluate(() => kovarex.tick(1));
      dumps.push(withoutFocus(await dump(page)));
      await act('KeyS', 'Panel7');
      dumps.push(withoutFocus(await dump(page)));
    }
    return dumps;
  };
  let byKeys;
  await withPage({}, async (page) => {
    byKeys = await lesson(page, (key) => page.keyboard.press(key));
    assert.equal(await page.evaluate(() => document.activeElement.id), '', 'the buttons hidden by the last mode let the focus go');
  });
  await withPage({}, async (page) => {
    const byMouse = await lesson(page, async (key, name) => {
      // A hidden trigger button is not there to click, and its key does nothing.
      if (await page.evaluate((n) => kovarex.dump(n)[n].Visible !== false, name)) await page.evaluate((n) => kovarex.click(n), name);
    });
    assert.deepEqual(byKeys, byMouse);
    assert.notDeepEqual(byKeys[0], byKeys[2], 'the modes differ');
    assert.equal(byKeys[0].Timer1.Enabled, true, 'S started');
  });
  // kovarex.key presses the same keys, as kovarex-scenario's `key` does.
  const scripted = [];
  for (const steps of [[['key', '4'], ['key', 'S'], ['tick', 7], ['key', 'A'], ['tick', 2]],
                       [['click', 'Panel8'], ['click', 'Panel7'], ['tick', 7], ['click', 'Button5'], ['tick', 2]]]) {
    await withPage({}, async (page) => {
      await page.evaluate((steps) => { for (const [op, arg] of steps) kovarex[op](arg); }, steps);
      scripted.push(withoutFocus(await dump(page)));
    });
  }
  assert.deepEqual(scripted[0], scripted[1]);
  assert.equal(scripted[0].Timer1.Enabled, true);
});

test('the real-time timer ticks every 100 ms of page time, not while the page is hidden, and resumes without a burst', async () => {
  await withPage({ running: true }, async (page) => {
    const { advance } = await virtualTime(page);
    const phase = async () => (await dump(page, 'Phase')).Phase;
    await page.evaluate(() => kovarex.click('Panel7'));
    await advance(1050);
    assert.equal(await phase(), 11, 'START set 1, then ten ticks');

    const setHidden = (hidden) => page.evaluate((hidden) => {
      Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    await advance(3000);
    assert.equal(await phase(), 11, 'no tick while hidden');
    await setHidden(false);
    await advance(250);
    assert.equal(await phase(), 13, 'two ticks in 250 ms after returning');
  });
});

test('a tick copies only the rectangles it invalidated to the canvas', async () => {
  await withPage({}, async (page) => {
    const copies = await page.evaluate(() => {
      kovarex.click('Panel7');
      kovarex.tick(20);
      const calls = [];
      const put = CanvasRenderingContext2D.prototype.putImageData;
      CanvasRenderingContext2D.prototype.putImageData = function (...args) {
        calls.push(args.slice(1));
        return put.apply(this, args);
      };
      kovarex.tick();
      CanvasRenderingContext2D.prototype.putImageData = put;
      return calls;
    });
    assert.ok(copies.length > 0);
    let area = 0;
    for (const c of copies) {
      assert.equal(c.length, 6, 'putImageData with a dirty rectangle');
      area += c[4] * c[5];
    }
    assert.ok(area < 0.1 * 633 * 377, `${area} pixels copied`);
  });
});

// Over http the page is an app to install (its manifest); from disk a browser
// refuses to read a manifest, and the page asks for none.
test('served over http from 127.0.0.1 the page runs as it does from disk, and only there names its manifest', async () => {
  const server = await serve(siteDir);
  try {
    for (const [url, manifest] of [[server.url, `${server.url}manifest.webmanifest`], [siteUrl, '']]) {
      const failed = [];
      const said = [];
      const page = await browser.newPage();
      page.on('response', (r) => { if (r.status() !== 200) failed.push(`${r.status()} ${r.url()}`); });
      // A program that cannot start says so on the console.
      page.on('console', (m) => { if (['warn', 'error'].includes(m.type())) said.push(m.text()); });
      await page.goto(url);
      await page.waitForFunction(() => window.kovarex !== undefined);
      const d = await page.evaluate(() => { kovarex.pause(); kovarex.click('Panel5'); return kovarex.dump('Panel5', 'PaintBox1'); });
      assert.equal(d.Panel5.Color, 'clSilver');
      assert.equal(d.PaintBox1.Visible, true);
      // What the browser reads to install the app; asked for here, it is read now.
      const app = await (await page.createCDPSession()).send('Page.getAppManifest');
      assert.deepEqual({ url: app.url, errors: app.errors, read: Boolean(app.data) }, { url: manifest, errors: [], read: manifest !== '' }, url);
      assert.deepEqual(failed, [], url);
      assert.deepEqual(said, [], url);
      await page.close();
    }
  } finally {
    await server.close();
  }
});

// The page's texts are a display of the program's Czech ones: the selector, the
// address and kovarex.lang change what it shows, never what the dumps hold. A
// choice outlives the page (localStorage); ?lang holds for one visit.
test('the language selector, ?lang, localStorage and kovarex.lang switch the captions and keep the dumps', async () => {
  const shown = (page) => page.evaluate(() => ({
    captions: [...document.querySelectorAll('[data-element] > span')].map((s) => s.textContent),
    lang: document.documentElement.lang,
    selected: document.querySelector('select.language').value,
    title: document.title,
  }));
  await withPage({}, async (page) => {
    const names = await page.$$eval('select.language option', (options) => options.map((o) => o.textContent));
    assert.deepEqual(names, languageCodes().map(ownName));
    const czech = await shown(page);
    assert.ok(czech.captions.includes('tvarovač'));
    assert.equal(await page.$eval('select.language', (s) => s.getAttribute('aria-label')), 'Jazyk / Language');
    assert.equal(czech.lang, 'cs');

    await page.evaluate(() => { kovarex.click('Panel4'); kovarex.click('Panel7'); kovarex.tick(25); });
    const running = await dump(page);
    await page.select('select.language', 'de');
    const german = await shown(page);
    assert.ok(german.captions.includes('Schmitt-Trigger') && german.captions.includes('STOPP'), german.captions.join());
    assert.equal(german.lang, 'de');
    assert.equal(await page.$eval('select.language', (s) => s.getAttribute('aria-label')), 'Sprache / Language');
    assert.deepEqual(await dump(page), running);

    await page.evaluate(() => kovarex.lang('en'));
    const english = await shown(page);
    assert.ok(english.captions.includes('Schmitt trigger') && english.captions.includes('mode:'));
    assert.equal(english.selected, 'en');
    assert.equal(english.title, 'Kovarex');
    assert.deepEqual(await dump(page), running);
    const refusal = `unknown language 'xx' (${languageCodes().join(', ')})`;
    await assert.rejects(page.evaluate(() => kovarex.lang('xx')), (e) => e.message.includes(refusal));
  });
  try {
    await withPage({}, async (page) => {
      assert.ok((await shown(page)).captions.includes('positive pulse'), 'the choice is kept');
    });
    await withPage({ url: siteUrl + '?lang=pl' }, async (page) => {
      const polish = await shown(page);
      assert.ok(polish.captions.includes('tryb:'), polish.captions.join());
      assert.equal(polish.selected, 'pl');
    });
    await withPage({}, async (page) => {
      assert.equal((await shown(page)).lang, 'en', '?lang is for one visit');
    });
  } finally {
    await withPage({}, (page) => page.evaluate(() => kovarex.lang('cs')));
  }
});

test('every caption of every language fits its panel at zoom 1, 2 and 3, the label\'s centred where the Czech one is', { timeout: 120000 }, async () => {
  for (const zoom of [1, 2, 3]) {
    await withPage({ url: `${siteUrl}?zoom=${zoom}`, width: 2000, height: 1300 }, async (page) => {
      const clipped = await page.evaluate((zoom, codes) => {
        const out = [];
        const centre = (r) => (r.left + r.right) / 2;
        const label = document.getElementById('Label1');
        const czechCentre = centre(label.caption.getBoundingClientRect());
        for (const code of codes) {
          kovarex.lang(code);
          for (const node of document.querySelectorAll('[data-element]')) {
            if (!node.caption || !node.caption.textContent || node.getClientRects().length === 0) continue;
            const text = node.caption.getBoundingClientRect();
            // The label may be wider than its box, within its panel.
            const grows = getComputedStyle(node).overflow === 'visible';
            const box = (grows ? node.parentElement : node).getBoundingClientRect();
            if (text.left < box.left - 0.5 || text.right > box.right + 0.5) {
              out.push(`${code} '${node.caption.textContent}': ${text.width.toFixed(1)} in ${box.width.toFixed(1)}`);
            }
          }
          const off = centre(label.caption.getBoundingClientRect()) - czechCentre;
          if (Math.abs(off) > zoom) out.push(`${code} '${label.caption.textContent}' stands ${(off / zoom).toFixed(1)} px off centre`);
        }
        kovarex.lang('cs');
        return out;
      }, zoom, languageCodes());
      assert.deepEqual(clipped, [], `zoom ${zoom}`);
    });
  }
});

// Every call of window.kovarex refuses a bad argument with an Error that says
// what it takes, and changes nothing; the edges it takes still work. The
// calls run with the animation going, so that a tick refused would show.
test('window.kovarex refuses bad arguments with an Error that says what the call takes, changing nothing', async () => {
  const codes = languageCodes().join(', ');
  const refused = [
    ['kovarex.click("NoSuchPanel")', "unknown element 'NoSuchPanel' (an element's name, as dump() lists them)"],
    ['kovarex.click(4)', "unknown element 4 (an element's name, as dump() lists them)"],
    ['kovarex.click(["Panel4"])', `unknown element ["Panel4"] (an element's name, as dump() lists them)`],
    ['kovarex.key("Enter")', "unknown key 'Enter' (Tab, Space, Return or a control's key: 1, 2, 3, 4, 5, 6, S, A, B)"],
    ['kovarex.key()', "unknown key undefined (Tab, Space, Return or a control's key: 1, 2, 3, 4, 5, 6, S, A, B)"],
    ['kovarex.tick(10001)', "tick count must be a whole number from 0 to 10000, not 10001"],
    ['kovarex.tick(100000)', "tick count must be a whole number from 0 to 10000, not 100000"],
    ['kovarex.tick(-1)', 'tick count must be a whole number from 0 to 10000, not -1'],
    ['kovarex.tick(2.5)', 'tick count must be a whole number from 0 to 10000, not 2.5'],
    ['kovarex.tick("3")', "tick count must be a whole number from 0 to 10000, not '3'"],
    ['kovarex.dump("Phase", "NoSuchName")', "unknown name 'NoSuchName' (the names dump() without names lists)"],
    ['kovarex.dump(7)', 'unknown name 7 (the names dump() without names lists)'],
    ['kovarex.scene(0)', 'scale must be a whole number from 1 to 3, not 0'],
    ['kovarex.scene(4)', 'scale must be a whole number from 1 to 3, not 4'],
    ['kovarex.sceneDownscaled(0, 633, 377)', 'scale must be a whole number from 1 to 3, not 0'],
    ['kovarex.sceneDownscaled(-5, 633, 377)', 'scale must be a whole number from 1 to 3, not -5'],
    ['kovarex.sceneDownscaled(9, 633, 377)', 'scale must be a whole number from 1 to 3, not 9'],
    ['kovarex.sceneDownscaled(1.5, 633, 377)', 'scale must be a whole number from 1 to 3, not 1.5'],
    ['kovarex.sceneDownscaled(2, 0, 377)', 'width must be a whole number from 1 to 1266 at scale 2, not 0'],
    ['kovarex.sceneDownscaled(2, 1267, 377)', 'width must be a whole number from 1 to 1266 at scale 2, not 1267'],
    ['kovarex.sceneDownscaled(2, 950, 755)', 'height must be a whole number from 1 to 754 at scale 2, not 755'],
    ['kovarex.sceneDownscaled(2, 950)', 'height must be a whole number from 1 to 754 at scale 2, not undefined'],
    ['kovarex.explain("no")', "explain takes true or false, not 'no'"],
    ['kovarex.explain(1)', 'explain takes true or false, not 1'],
    ['kovarex.lang("xx")', `unknown language 'xx' (${codes})`],
    ['kovarex.lang(["de"])', `unknown language ["de"] (${codes})`],
  ];
  const taken = ['kovarex.tick(0)', 'kovarex.tick()', 'kovarex.scene(3)', 'kovarex.sceneDownscaled(3, 1899, 1131)',
                 'kovarex.sceneDownscaled(2, 1, 1)', 'kovarex.explain(false)', 'kovarex.dump()'];
  const run = (page, calls) => page.evaluate((calls) => calls.map((call) => {
    try {
      (0, eval)(call);
      return [call, 'taken'];
    } catch (e) {
      return [call, e instanceof Error ? e.message : `not an Error: ${String(e)}`];
    }
  }), calls);
  const state = (page) => page.evaluate(() => ({
    dump: kovarex.dump(), lang: document.documentElement.lang, strip: !document.querySelector('.explanation').hidden,
  }));
  await withPage({}, async (page) => {
    await page.evaluate(() => { kovarex.click('Panel4'); kovarex.click('Panel7'); kovarex.tick(3); });
    const before = await state(page);
    assert.deepEqual(await run(page, refused.map(([call]) => call)), refused);
    assert.deepEqual(await state(page), before);
    assert.deepEqual(await run(page, taken), taken.map((call) => [call, 'taken']));
  });
});
