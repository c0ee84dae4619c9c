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
  // On a screen a classroom projector gives: below it the scene shrinks to leave the panel room.
  ['with the experiment shown, its circuit holding no bit', { url: `${siteUrl}?R2=100k`, width: 1280, height: 900 },
   (page) => page.keyboard.press('e')],
  ['with the tasks\' panel after a wrong answer, then in a prediction with its hint',
   { url: `${siteUrl}?tasks=flip-flop`, width: 1024, height: 900 },
   async (page) => {
     await page.evaluate(() => { kovarex.click('Panel7'); kovarex.tick(20); });
     await page.click('.tasks-next');
     await (await page.$$('.tasks-choices button'))[1].click();
     await page.click('.tasks-next');
     await page.click('.tasks-hint-button');
   }],
];
// The new panels and views by their keys, on the shaper running, at the
// page's default size (800 × 500, where the panel takes room from the scene
// and the trigger buttons must keep their 24 px) and at a phone's width.
const kShaperRunning = (page) => page.evaluate(() => { kovarex.click('Panel4'); kovarex.click('Panel7'); kovarex.tick(20); });
for (const [what, keys] of [['the experiment', ['e']], ['the scope', ['o']], ['the values', ['v']],
                            ['the logic view', ['q']], ['the experiment and the scope', ['e', 'o']]]) {
  for (const [where, size] of [['', {}], [' at a phone\'s width', { width: 390, height: 844, scale: 3 }]]) {
    kStates.push([`with ${what} shown${where}`, size, async (page) => {
      await kShaperRunning(page);
      for (const key of keys) await page.keyboard.press(key);
    }]);
  }
}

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

// A lesson for a pupil without a mouse: every mode, START, both trigger
// buttons, holding and stepping, and the menu's entries, those without a key
// of their own reached through the menu by Shift+F10 and the arrows. Each
// step: its key, what the mouse does instead (an element clicked, or an
// entry of the menu a right click opens), and the ticks after it.
function lesson() {
  const steps = [];
  for (const [key, mode] of [['1', 'Panel2'], ['2', 'Panel3'], ['3', 'Panel6'], ['4', 'Panel8'], ['5', 'Panel4'],
                             ['6', 'Panel5']]) {
    steps.push({ key, element: mode }, { key: 's', element: 'Panel7', ticks: 7 }, { key: 'a', element: 'Button5', ticks: 3 },
               { key: 'b', element: 'Button3', ticks: 1 }, { key: 'p', entry: 'pause' }, { key: 'n', entry: 'step' },
               { key: 'b', element: 'Button3' }, { key: 'n', entry: 'step' }, { key: 'p', entry: 'pause', ticks: 2 },
               { key: 's', element: 'Panel7' });
  }
  for (const step of [{ key: 'F2', entry: 'explanation' }, { entry: 'contrast' }, { entry: 'sound' },
                      { key: 's', element: 'Panel7' }, { key: 'F2', entry: 'explanation' }, { entry: 'contrast' },
                      { entry: 'sound' }])
    steps.push({ ...step, ticks: 4 });
  // The panels and views, on the shaper running and then on pulses: "Pokus"
  // with a value typed into it, the scope, the values, the logic view, the
  // slow switch; each off again.
  steps.push({ key: '5', element: 'Panel4' }, { key: 's', element: 'Panel7', ticks: 5 },
             { key: 'e', toggle: '.experiment-toggle', ticks: 2 }, { value: '7', ticks: 3 },
             { key: 'o', entry: 'scope', ticks: 2 }, { key: 'v', entry: 'values', ticks: 2 },
             { key: 'q', entry: 'logic', ticks: 2 }, { key: 'z', entry: 'slow-switch' }, { key: '1', element: 'Panel2' },
             { key: 's', element: 'Panel7', ticks: 7 }, { key: 'a', element: 'Button5', ticks: 12 }, { value: '8', ticks: 2 },
             { key: 'z', entry: 'slow-switch', ticks: 1 }, { key: 'q', entry: 'logic', ticks: 1 },
             { key: 'v', entry: 'values', ticks: 1 }, { key: 'o', entry: 'scope', ticks: 1 },
             { key: 'e', toggle: '.experiment-toggle', ticks: 1 });
  return steps;
}

// What both ways must leave alike: the form's dump, the menu's states and the
// title. The focus is not: a click on a button focuses it, while a key clicks
// it and leaves the focus where it is.
const lessonState = (page) => page.evaluate(() => JSON.stringify({
  dump: JSON.stringify(kovarex.dump(), (key, value) => (key === 'Focused' ? undefined : value)),
  menu: [...document.querySelectorAll('[role=menu] [id^=menu-]')].map((i) =>
    `${i.id}:${i.getAttribute('aria-checked')}:${i.getAttribute('aria-disabled')}:${i.firstChild.textContent}`),
  title: document.title,
  experiment: [...document.querySelectorAll('.experiment input')].map((i) => i.value),
}));

const activeId = (page) => page.evaluate(() => document.activeElement.id);

const inField = (page) => page.evaluate(() => document.activeElement.matches('.experiment input'));

async function byKeys(page, step) {
  if (step.value) {
    // Tab to the panel's first field, the value typed over the old one and
    // Return; then Shift+Tab out of the fields, which take letters as text.
    const first = () => page.evaluate(() => document.activeElement === document.querySelector('.experiment input'));
    for (let i = 0; i < 40 && !(await first()); ++i) await page.keyboard.press('Tab');
    assert.ok(await first(), 'Tab reaches the first field');
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    await page.keyboard.type(step.value);
    await page.keyboard.press('Enter');
    for (let i = 0; i < 5 && (await inField(page)); ++i) {
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
    }
    assert.equal(await inField(page), false);
    return;
  }
  if (step.key) return page.keyboard.press(step.key);
  await page.keyboard.down('Shift');
  await page.keyboard.press('F10');
  await page.keyboard.up('Shift');
  const target = `menu-${step.entry}`;
  // A folded group's opener is met first; Enter unfolds it in place.
  const opener = await page.$eval(`#${target}`,
                                  (i) => i.closest('[role=group]')?.querySelector('[aria-expanded=false]')?.id ?? null);
  for (const id of opener ? [opener, target] : [target]) {
    for (let i = 0; i < 60 && (await activeId(page)) !== id; ++i) await page.keyboard.press('ArrowDown');
    assert.equal(await activeId(page), id);
    await page.keyboard.press('Enter');
  }
}

async function byMouse(page, step) {
  if (step.toggle) return page.click(step.toggle);
  if (step.value) {
    // The field clicked until its text is chosen, the value typed, and a
    // click beside it to leave it.
    await page.click('.experiment input', { clickCount: 3 });
    await page.keyboard.type(step.value);
    return page.click('.experiment h2');
  }
  if (step.element) {
    const box = await (await page.$(`#${step.element}`)).boundingBox();
    // A hidden trigger button: where it would be, the mouse finds nothing to press.
    if (box !== null) await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
    return;
  }
  const canvas = await (await page.$('canvas')).boundingBox();
  await page.mouse.click(canvas.x + canvas.width / 2, canvas.y + 20, { button: 'right' });
  const target = await page.$(`#menu-${step.entry}`);
  const opener = await target.evaluateHandle((i) => i.closest('[role=group]')?.querySelector('[aria-expanded=false]') ?? null);
  if (await opener.evaluate((o) => o !== null)) await opener.asElement().click();
  await target.click();
}

test('a lesson by keys alone leaves the page as the same lesson by the mouse, step by step', { timeout: 180000 }, async () => {
  const play = async (act) => {
    const page = await openPage(browser, { url: siteUrl, width: 1366, height: 768 });
    try {
      const states = [await lessonState(page)];
      for (const step of lesson()) {
        await act(page, step);
        assert.equal(await page.$eval('[role=menu]', (m) => m.hidden), true, JSON.stringify(step));
        await page.evaluate((n) => kovarex.tick(n), step.ticks ?? 0);
        if (step.value) assert.equal(await page.$eval('.experiment input', (i) => i.value), `${step.value},0`, 'the session took it');
        states.push(await lessonState(page));
      }
      assert.deepEqual(page.errors, []);
      return states;
    } finally {
      await page.close();
    }
  };
  const keys = await play(byKeys);
  const mouse = await play(byMouse);
  const steps = lesson();
  for (let i = 0; i < keys.length; ++i)
    assert.equal(keys[i], mouse[i], `after step ${i}: ${JSON.stringify(steps[i - 1])}`);
  assert.notEqual(keys[0], keys[Math.floor(keys.length / 2)], 'the lesson changed something');
});

// "Pokus" and the scope for a pupil without a mouse or without sight: Tab
// goes from the trigger buttons to the scope and through every field of the
// panel to its button, in the order they stand on the screen, each showing
// its focus, and Shift+Tab back; the scope's words follow its cursors, the
// verdict is said in the live region when a value changes it, and both panels
// are regions under headings of their own.
test('Tab leads through the scope and Pokus in reading order, which screen readers hear as regions', async () => {
  const page = await openPage(browser, { url: siteUrl, width: 1366, height: 900 });
  try {
    await page.keyboard.press('e');
    await page.keyboard.press('o');
    const here = () => page.evaluate(() => {
      const a = document.activeElement;
      const style = getComputedStyle(a);
      const shows = a.matches(':focus-visible') && (style.outlineStyle !== 'none' || a.classList.contains('button'));
      const name = a.id?.startsWith('Button') ? a.id : a.matches('canvas.scope') ? 'scope'
        : a.matches('.experiment input') ? a.dataset.name : a.matches('.experiment-measure') ? 'measure'
        : a.matches('.experiment select') ? 'fault' : a.matches('.experiment button') ? 'defaults' : a.tagName;
      // On the page, not in the window: the page scrolls to a focused control below the fold.
      return { name, shows, top: a.getBoundingClientRect().top + window.scrollY };
    });
    // The rows of the scope's input stand only in the modes they feed.
    const fields = await page.$$eval('.experiment input', (all) => all.filter((i) => i.getClientRects().length > 0).map((i) => i.dataset.name));
    // The trigger buttons in the program's own order, as ever; then what
    // stands below the program, top to bottom.
    const expected = ['Button3', 'Button5', 'scope', ...fields, 'defaults', 'fault', 'measure'];
    await page.focus('#Button3');
    const reached = [await here()];
    for (let i = 1; i < expected.length; ++i) {
      await page.keyboard.press('Tab');
      reached.push(await here());
    }
    assert.deepEqual(reached.map((r) => r.name), expected);
    for (const r of reached.slice(2)) assert.ok(r.shows, `${r.name} shows its focus`);
    for (let i = 3; i < reached.length; ++i) assert.ok(reached[i].top >= reached[i - 1].top - 40, `${reached[i].name} below`);
    for (let i = expected.length - 2; i >= 0; --i) {
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      assert.equal((await here()).name, expected[i]);
    }

    // The scope's words, as the picture's description, follow cursor A.
    const words = () => page.$eval('canvas.scope', (c) => document.getElementById(c.getAttribute('aria-describedby')).textContent);
    const before = await words();
    assert.match(before, /^Osciloskop\. .*Kanál 1, vstup: Ug1 plnou čarou, Ug2 čárkovaně\..*Kurzory: A /);
    await page.focus('canvas.scope');
    await page.keyboard.press('ArrowRight');
    assert.notEqual(await words(), before);
    assert.match(await words(), /Kurzory: A /);

    // A value that changes the verdict: said once, in the live region.
    const region = () => page.$eval('[aria-live="polite"].visually-hidden', (n) => n.textContent);
    assert.equal(await page.$$eval('.experiment [aria-live]', (n) => n.length), 0, 'the panel has no live region of its own');
    await page.focus('.experiment input[data-name="R2"]');
    await page.keyboard.down('Control');
    await page.keyboard.press('a');
    await page.keyboard.up('Control');
    await page.keyboard.type('100');
    await page.keyboard.press('Enter');
    const verdict = await page.$eval('.experiment-verdict', (p) => p.textContent);
    assert.match(verdict, /^Obvod si stav nepamatuje/);
    assert.ok((await region()).includes(verdict), await region());

    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const headings = [];
    const walk = (n) => {
      if (n.role === 'heading') headings.push(`h${n.level} ${n.name}`);
      for (const c of n.children ?? []) walk(c);
    };
    walk(tree);
    for (const h of ['h2 Osciloskop', 'h2 Pokus']) assert.ok(headings.includes(h), headings.join(', '));
    const regions = await page.$$eval('section', (all) => all.filter((s) => !s.hidden).map((s) =>
      s.getAttribute('aria-label') ?? document.getElementById(s.getAttribute('aria-labelledby'))?.textContent));
    assert.deepEqual(regions.sort(), ['Osciloskop', 'Pokus']);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
