// axe-core on the page in each of its states, at the WCAG 2.2 AA level, and
// the live announcements screen readers hear.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, test } from 'node:test';
import { close, launch, openPage } from './lib/browser.mjs';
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

test('what a click did and the state are announced politely, at most once a second, as the session says them', async () => {
  const page = await openPage(browser, { url: siteUrl });
  try {
    const region = () => page.$eval('[aria-live="polite"].visually-hidden', (n) => n.textContent);
    const description = () => page.evaluate(() => kovarex.explanation().event);
    // START: the circuit powering up.
    await page.evaluate(() => document.getElementById('Panel7').click());
    const said = await region();
    assert.match(said, /^START zapnul napájení.* Obvod se zapíná/);
    // A pulse within the second, while the animation runs, waits for the
    // second (ten ticks) to end, then says what it did.
    await page.evaluate(() => document.getElementById('Button3').click());
    const event = await description();
    await page.evaluate(() => kovarex.tick(9));
    assert.equal(await region(), said);
    await page.evaluate(() => kovarex.tick(1));
    assert.notEqual(await region(), said);
    assert.ok((await region()).startsWith(event.text), await region());
    // Stopped, no tick is coming: a mode chosen is said at once.
    await page.evaluate(() => document.getElementById('Panel4').click());
    assert.match(await region(), /Režim: tvarovač\. Obvod je vypnutý\.$/);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

// The outline a screen reader's list of headings and landmarks shows, and
// the schematic's parts in the order the desktop's scene lists them.
test('the headings, regions and parts come in reading order, in the language chosen', async () => {
  const page = await openPage(browser, { url: `${siteUrl}?explain=1&lang=en` });
  try {
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const found = [];
    const walk = (n) => {
      if (n.role === 'heading') found.push(`h${n.level} ${n.name}`);
      if (n.role === 'image' && n.name.includes(':')) found.push(n.name.split(':')[0]);
      for (const c of n.children ?? []) walk(c);
    };
    walk(tree);
    assert.deepEqual(found, [
      'h1 Kovarex: a two-transistor flip-flop', 'h2 Flip-flop schematic',
      'Supply +Ucc', 'Resistor R1', 'Resistor R2', 'Resistor R3', 'Resistor R4', "Voltmeter on T1's collector",
      'Transistor T1', 'Transistor T2', 'Voltmeter on the output', 'Output Uout', 'Ground', 'Input Ug1', 'Input Ug2',
      'h3 Controls', 'h2 Explanation',
    ]);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
