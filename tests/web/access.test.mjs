// axe-core on the page in each of its states, at the WCAG 2.2 AA level, and
// the live announcements screen readers hear.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { close, launch, openPage, virtualTime } from './lib/browser.mjs';
import { siteUrl } from './lib/paths.mjs';

const axeSource = createRequire(import.meta.url)('axe-core').source;
const kTags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa'];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await close(browser); });

async function violations(page) {
  await page.addScriptTag({ content: axeSource });
  return page.evaluate(async (tags) => {
    const result = await axe.run(document, { runOnly: { type: 'tag', values: tags } });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  }, kTags);
}

const kStates = [
  ['at the start', {}, async () => {}],
  ['running', {}, (page) => page.evaluate(() => { kovarex.click('Panel7'); kovarex.tick(30); })],
  ['with the menu open', {}, (page) => page.click('.menu-button')],
  ['with About open', {}, (page) => page.keyboard.press('F1')],
  ['with the explanation shown', { url: `${siteUrl}?explain=1` }, (page) => page.evaluate(() => kovarex.click('Panel7'))],
  ['at a phone\'s width', { width: 390, height: 844, scale: 3 }, (page) => page.evaluate(() => kovarex.click('Panel7'))],
  // On a screen a classroom projector gives: below it the scene shrinks to leave the panel room.
  ['with the experiment shown, its circuit holding no bit', { url: `${siteUrl}?R2=100k`, width: 1280, height: 900 },
   (page) => page.keyboard.press('e')],
];

for (const [name, options, act] of kStates) {
  test(`axe-core finds nothing ${name}`, async () => {
    const page = await openPage(browser, { url: siteUrl, ...options });
    try {
      await act(page);
      assert.deepEqual(await violations(page), []);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

test('what a click did and the state are announced politely, at most once a second', async () => {
  const page = await openPage(browser, { url: siteUrl });
  try {
    const clock = await virtualTime(page);
    const region = () => page.$eval('[aria-live="polite"].visually-hidden', (n) => n.textContent);
    const description = () => page.evaluate(() => kovarex.explanation().event);
    // START: the circuit powering up.
    await page.evaluate(() => document.getElementById('Panel7').click());
    const said = await region();
    assert.match(said, /Obvod se zapíná/);
    // A click within the second waits for the second to end, then says
    // what it did.
    await page.evaluate(() => document.getElementById('Panel3').click());
    assert.equal(await region(), said);
    await clock.advance(1100);
    const event = await description();
    assert.notEqual(await region(), said);
    if (event !== null) assert.ok((await region()).includes(event.text), await region());
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
