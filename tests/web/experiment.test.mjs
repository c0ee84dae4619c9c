// The panel "Pokus" in the page: the same controls as the window's, from the
// description the program gives, real form fields with labels; a value set
// in it or by a link reaches the model, whose verdict the panel says.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { close, launch, oneToOneUrl, openPage } from './lib/browser.mjs';

const axeSource = createRequire(import.meta.url)('axe-core').source;

let browser;
before(async () => { browser = await launch(); });
after(async () => { await close(browser); });

const verdict = (page) => page.$eval('.experiment-verdict', (n) => n.textContent);
const field = (name) => `.experiment input[data-name="${name}"]`;

test('E shows the panel; a value typed in it changes the verdict, and the defaults come back', async () => {
  const page = await openPage(browser, { width: 900, height: 900 });
  try {
    assert.equal(await page.$eval('.experiment', (n) => n.hidden), true);
    await page.keyboard.press('e');
    assert.equal(await page.$eval('.experiment', (n) => n.hidden), false);
    assert.equal(await page.$eval('.experiment-toggle', (n) => n.getAttribute('aria-pressed')), 'true');
    await page.click('.experiment-toggle');
    assert.equal(await page.$eval('.experiment', (n) => n.hidden), true, 'the switch above the program hides it');
    await page.click('.experiment-toggle');
    const labels = await page.$$eval('.experiment-row:not([hidden]) label', (ls) => ls.map((l) => [l.textContent, document.getElementById(l.htmlFor).tagName]));
    assert.equal(labels.length, 9);
    assert.deepEqual(labels[8], ['Výška spouštěcího impulsu', 'INPUT']);
    assert.deepEqual(labels[2], ['Vazební odpory R2, R3', 'INPUT']);
    assert.match(await verdict(page), /^Obvod si stav pamatuje: vodivý tranzistor má 6,9× víc proudu báze/);

    await page.evaluate(() => kovarex.click('Panel7'));
    await page.evaluate(() => kovarex.tick(20));
    const type = (name, value) => page.$eval(field(name), (input, v) => {
      input.value = v;
      input.dispatchEvent(new Event('change'));
    }, value);
    await type('R2', '100');
    assert.equal(await verdict(page), 'Obvod si stav nepamatuje: oba kolektory mají 5,94 V.');
    // Written as a Czech teacher writes it, and shown so.
    await type('Ucc', '7,5');
    assert.equal(await page.$eval(field('Ucc'), (n) => n.value), '7,5');
    await type('Ucc', '75');
    assert.equal(await page.$eval(field('Ucc'), (n) => n.value), '7,5', 'out of range: the value stays');
    await type('Ucc', '6');
    const shot = process.env.KOVAREX_EXPERIMENT_SHOT;
    if (shot) await page.screenshot({ path: `${shot}/experiment-page.png` });
    await page.addScriptTag({ content: axeSource });
    const found = await page.evaluate(async () => {
      const r = await axe.run(document, { runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21aa', 'wcag22aa'] } });
      return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(found, []);

    await page.click('.experiment button');
    assert.equal(await page.$eval(field('R2'), (n) => n.value), '10');
    assert.equal(await page.$eval(field('Ucc'), (n) => n.value), '6,0');
    assert.match(await verdict(page), /^Obvod si stav pamatuje/);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test('a link sets the values by the lessons\' rules and warns of a bad one, naming its range', async () => {
  const page = await browser.newPage();
  const said = [];
  page.on('console', (m) => { if (m.type() === 'warn') said.push(m.text()); });
  try {
    await page.setViewport({ width: 900, height: 900 });
    await page.goto(`${oneToOneUrl}&R2=47k&beta=30&Cin=7&lang=en`);
    await page.waitForFunction(() => window.kovarex !== undefined);
    await page.keyboard.press('e');
    assert.equal(await verdict(page), 'The circuit does not remember its state: both collectors are at 5.05 V.');
    assert.equal(await page.$eval(field('beta'), (n) => n.value), '30');
    assert.deepEqual(said, ['Kovarex: Cin=7 is ignored; Cin takes a value in F with an optional prefix (p n u m k M), 100 pF to 100 nF']);
  } finally {
    await page.close();
  }
});

// A fault from a link: the panel offers the mode's faults, the picture and the
// measurement follow it; hidden, nothing in the page's DOM or its program's
// state names it, and the panel offers no way to see it.
test('a link\'s fault is chosen in the panel, and a hidden one is named nowhere in the page', async () => {
  let page = await openPage(browser, { width: 900, height: 1100, url: `${oneToOneUrl}&fault=ce-short-T2` });
  try {
    await page.keyboard.press('e');
    await page.evaluate(() => kovarex.click('Panel7'));
    await page.evaluate(() => kovarex.tick(20));
    assert.equal(await page.$eval('.experiment-fault-choice', (s) => s.value), 'ce-short-T2');
    const texts = await page.$$eval('.experiment-fault-choice option', (os) => os.map((o) => o.textContent));
    assert.equal(texts[0], 'bez závady');
    assert.ok(texts.includes('T2 má zkrat mezi kolektorem a emitorem'), texts.join(' | '));
    await page.click('.experiment-measure');
    assert.match(await page.$eval('.experiment-measurement', (n) => n.textContent),
      /^Voltmetr na kolektoru T1 ukazuje 5,5 V, .* Závada: T2 má zkrat mezi kolektorem a emitorem\.$/);
    if (process.env.KOVAREX_FAULT_SHOT) await page.screenshot({ path: `${process.env.KOVAREX_FAULT_SHOT}/page-fault-shown.png`, fullPage: true });
    await page.select('.experiment-fault-choice', 'none');
    assert.equal(await page.$eval('.experiment-fault-choice', (s) => s.value), 'none');

    await page.close();
    page = await openPage(browser, { width: 900, height: 1100, url: `${oneToOneUrl}&fault=ce-short-T2&hidden=1&measure=1` });
    await page.keyboard.press('e');
    await page.evaluate(() => kovarex.click('Panel7'));
    await page.evaluate(() => kovarex.tick(20));
    assert.equal(await page.$eval('.experiment-fault-line', (n) => n.textContent), 'Závada je skrytá: najdi ji měřením.');
    assert.equal(await page.$eval('.experiment-fault-choice', (s) => s.offsetParent === null && s.options.length === 0), true,
      'no choice to see it by');
    assert.match(await page.$eval('.experiment-measurement', (n) => n.textContent), /^Voltmetr na kolektoru T1 ukazuje 5,5 V/);
    const dom = await page.evaluate(() => document.documentElement.outerHTML);
    for (const name of ['T2 má zkrat', 'ce-short', 'Závada: ']) assert.equal(dom.includes(name), false, name);
    if (process.env.KOVAREX_FAULT_SHOT) await page.screenshot({ path: `${process.env.KOVAREX_FAULT_SHOT}/page-fault-hidden.png`, fullPage: true });
  } finally {
    await page.close();
  }
});

// The scope's input as rows of the panel, as the window has them: the sine's
// in the shaper, the square's in the divider; a row sets what the scope draws.
test('the scope\'s input shows as rows in the mode it feeds, with its unit and the language\'s separator', async () => {
  const page = await openPage(browser, { width: 900, height: 900 });
  try {
    const shown = () => page.$$eval('.experiment-row:not([hidden]) input', (is) => is.map((i) => i.dataset.name).join(' '));
    await page.keyboard.press('e');
    const model = 'Ucc R1 R2 Rin Cin Rg beta k pulse';
    assert.equal(await shown(), model);
    await page.evaluate(() => kovarex.click('Panel4'));
    assert.equal(await shown(), `${model} Um U0 f Un seed`);
    assert.equal(await page.$eval(field('f'), (n) => n.value), '0,159');
    assert.equal(await page.$eval(field('f'), (n) => n.parentElement.querySelector('.unit').textContent), 'Hz');
    await page.evaluate(() => kovarex.click('Panel5'));
    assert.equal(await shown(), `${model} fd`);
    await page.evaluate(() => kovarex.click('Panel4'));
    await page.keyboard.press('o');
    await page.waitForFunction(() => !document.querySelector('canvas.scope').hidden);
    const trace = () => page.$eval('canvas.scope', (c) => Array.from(c.getContext('2d').getImageData(0, 0, c.width, c.height).data).join());
    const clean = await trace();
    await page.$eval(field('Un'), (input) => { input.value = '0,8'; input.dispatchEvent(new Event('change')); });
    assert.equal(await page.$eval(field('Un'), (n) => n.value), '0,80');
    assert.notEqual(await trace(), clean, 'the scope draws the noise set in the panel');
    await page.click('.experiment button');
    assert.equal(await trace(), clean, 'and the defaults without it');
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
