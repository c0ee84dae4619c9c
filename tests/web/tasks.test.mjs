// The guided tasks' panel in the page: a set a link names, followed through
// real clicks on the program and the panel in two languages; a teacher's file
// from the file chooser; a bad one refused with its line, in the language shown.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { close, launch, openPage } from './lib/browser.mjs';
import { siteUrl } from './lib/paths.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await close(browser); });

const text = (page, selector) => page.$eval(selector, (n) => n.textContent);

// The example of docs/tasks.md, as a teacher saves it.
function documentedExample() {
  const doc = fs.readFileSync(new URL('../../docs/tasks.md', import.meta.url), 'utf8');
  const start = doc.indexOf('```tasks\n') + 9;
  return doc.slice(start, doc.indexOf('```', start));
}

const shot = process.env.KOVAREX_TASKS_SHOT;

for (const [code, reached, wrong] of [
  ['cs', 'Povedlo se, cíl je splněn.', 'Podívej se, který tranzistor svítí žlutě: žlutý vede.'],
  ['en', 'Well done, the goal is reached.', null],
]) {
  test(`a link's set is followed through clicks on the program and the panel (${code})`, async () => {
    const page = await openPage(browser, { url: `${siteUrl}?zoom=1&tasks=flip-flop&lang=${code}`, width: 900, height: 900 });
    try {
      assert.equal(await page.$eval('.tasks', (n) => n.hidden), false);
      assert.equal(await text(page, '.tasks-progress'), '1 / 7');
      assert.equal(await page.$eval('.tasks-back', (n) => n.disabled), true);
      await page.evaluate(() => { kovarex.click('Panel7'); kovarex.tick(20); });
      if (code === 'en') assert.equal(await text(page, '.tasks-title'), 'The flip-flop remembers');
      assert.equal(await text(page, '.tasks-feedback'), reached);
      await page.click('.tasks-next');
      assert.equal(await text(page, '.tasks-progress'), '2 / 7');
      const choices = await page.$$('.tasks-choices button');
      assert.equal(choices.length, 3);
      await choices[1].click();
      const misconception = await text(page, '.tasks-feedback');
      if (wrong !== null) assert.equal(misconception, wrong);
      assert.notEqual(misconception, '', 'a wrong choice names its misconception');
      assert.equal(await page.$eval('.tasks-choices button:nth-child(2)', (n) => n.getAttribute('aria-pressed')), 'true');
      if (shot && code === 'en') await page.screenshot({ path: `${shot}/tasks-page-wrong.png`, fullPage: true });
      await (await page.$$('.tasks-choices button'))[0].click();
      // A prediction waits for the experiment: the press of "1" while T1 conducts.
      await page.click('.tasks-next');
      await page.click('.tasks-hint-button');
      assert.notEqual(await text(page, '.tasks-hint'), '');
      await (await page.$$('.tasks-choices button'))[0].click();
      const waiting = await text(page, '.tasks-feedback');
      if (shot && code === 'cs') await page.screenshot({ path: `${shot}/tasks-page-prediction.png`, fullPage: true });
      await page.evaluate(() => { kovarex.tick(5); kovarex.click('Button5'); kovarex.tick(5); });
      const judged = await text(page, '.tasks-feedback');
      assert.notEqual(judged, waiting, 'the press judged the prediction');
      if (code === 'cs') assert.equal(judged, 'Správně. T1 už vede a kladný impuls na jeho bázi ho jen dál otevírá.');
      await page.keyboard.press('t');
      assert.equal(await page.$eval('.tasks', (n) => n.hidden), true, 'T closes the set');
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

test('a teacher\'s file opens from the file chooser, and a bad one says its line in the language shown', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kovarex-tasks-'));
  const good = path.join(dir, 'priklad.txt');
  const bad = path.join(dir, 'spatne.txt');
  fs.writeFileSync(good, documentedExample());
  fs.writeFileSync(bad, 'set: Zkouška\n\nstep:\nprompt: Leť.\ngoal: fly\n<b>\n');
  const page = await openPage(browser, { url: `${siteUrl}?zoom=1&lang=de`, width: 900, height: 900 });
  try {
    const choose = async (file) => {
      const input = await page.$('.tasks-file');
      await input.uploadFile(file);
      await page.waitForFunction(() => kovarex !== undefined && document.querySelector('.tasks-error').hidden === false ||
                                       document.querySelector('.tasks').hidden === false);
    };
    await choose(bad);
    const message = await text(page, '.tasks-error');
    assert.match(message, /Zeile 5/);
    assert.match(message, /fly/);
    assert.equal(await page.$eval('.tasks', (n) => n.hidden), true);
    await choose(good);
    await page.waitForFunction(() => document.querySelector('.tasks-progress').textContent === '1 / 4');
    assert.equal(await text(page, '.tasks-prompt'), 'Zapni obvod tlačítkem START.', 'a teacher\'s text as written');
    assert.equal(await page.$eval('.tasks-error', (n) => n.hidden), true);
    for (let i = 0; i < 3; ++i) await page.click('.tasks-next');
    assert.equal(await page.$eval('.tasks-number', (n) => n.hidden), false);
    await page.type('#tasks-number-field', '1.7');
    await page.click('.tasks-number button');
    assert.equal(await text(page, '.tasks-feedback'), 'Ano, asi 1,7 V.');
    assert.equal(await page.$eval('#tasks-number-field', (n) => n.value), '1,7', 'typed with a point, shown as German writes it');
    await page.click('.tasks-next');
    assert.match(await text(page, '.tasks-feedback'), /4/, 'the summary counts the steps');
    // The summary's file, offered as a download made in the page.
    await page.evaluate(() => {
      HTMLAnchorElement.prototype.click = function click() {
        window.saved = { name: this.download, text: fetch(this.href).then((r) => r.text()) };
      };
    });
    await page.click('.tasks-summary');
    const saved = await page.evaluate(async () => ({ name: window.saved.name, text: await window.saved.text }));
    assert.match(saved.name, /\.txt$/);
    assert.match(saved.text, /^Co si obvod pamatuje\n/);
    assert.match(saved.text, /4 \/ 4 {2}Napiš horní práh tvarovače\.\n {2}Antwort: 1,7 V \(richtig\)\n/);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});

test('the worksheet prints every step of the set with its picture, in the language shown', async () => {
  const page = await openPage(browser, { url: `${siteUrl}?zoom=1&tasks=flip-flop&lang=de`, width: 900, height: 900 });
  try {
    await page.evaluate(() => { window.print = () => { window.printed = (window.printed ?? 0) + 1; }; });
    // The entry of the folded group "Obvod", as the menu holds it.
    await page.click('.menu-button');
    await page.$eval('#menu-worksheet', (item) => item.click());
    assert.equal(await page.evaluate(() => window.printed), 1);
    const steps = await page.$$eval('.worksheet article', (as) => as.map((a) => ({
      heading: a.querySelector('h2').textContent,
      prompt: a.querySelector('p').textContent,
      choices: [...a.querySelectorAll('li')].map((li) => li.textContent),
      // The picture's colours: the lit transistor and the stripes.
      coloured: (() => {
        const c = a.querySelector('canvas');
        const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
        let n = 0;
        for (let i = 0; i < d.length; i += 4) if (Math.max(d[i], d[i + 1], d[i + 2]) - Math.min(d[i], d[i + 1], d[i + 2]) > 60) ++n;
        return n;
      })(),
    })));
    assert.equal(steps.length, 7);
    assert.equal(steps[6].heading, '7 / 7');
    assert.equal(steps[1].choices.length, 3);
    assert.notEqual(steps[1].prompt, 'Který tranzistor vede hned po zapnutí?', 'in German, not Czech');
    assert.ok(steps[1].coloured > steps[0].coloured && steps[0].coloured > 0, JSON.stringify(steps.map((s) => s.coloured)));
    await page.emulateMediaType('print');
    assert.equal(await page.$eval('.tasks', (n) => getComputedStyle(n).display), 'none', 'only the worksheet prints');
    if (shot) await page.screenshot({ path: `${shot}/worksheet-page-print.png`, fullPage: true });
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
