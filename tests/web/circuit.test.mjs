// The circuit model in the page: the verdict kovarex-scenario prints for the
// same settings, and "Uložit jako SPICE netlist…" downloading the deck that
// kovarex-scenario's netlist writes.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { close, launch, openPage } from './lib/browser.mjs';
import { followDownloads } from './lib/downloads.mjs';
import { scenarioPath } from './lib/paths.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await close(browser); });

async function withPage(body) {
  const page = await openPage(browser);
  try {
    await body(page);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
}

// kovarex-scenario's standard output for the script, quietly.
function scenario(lines) {
  const run = spawnSync(scenarioPath, ['-q', '-'], { input: lines.join('\n') + '\n', encoding: 'utf8' });
  if (run.error) throw run.error;
  assert.equal(run.status, 0, run.stderr);
  return run.stdout;
}

// Each setting as a query and as the scenario's set lines; a mode clicked first.
const kSettings = [
  { clicks: [], query: '', sets: [] },
  { clicks: [], query: 'Rb=47k&beta=30', sets: ['set Rb 47k', 'set beta 30'] },
  { clicks: [], query: 'Ucc=3', sets: ['set Ucc 3'] },
  { clicks: ['Panel6'], query: 'R2=22k&beta=30', sets: ['set R2 22k', 'set beta 30'] },
];

test('the page\'s verdict is kovarex-scenario\'s for each setting', { timeout: 120000 }, async () => {
  await withPage(async (page) => {
    for (const { clicks, query, sets } of kSettings) {
      const inPage = await page.evaluate((clicks, query) => {
        for (const name of clicks) kovarex.click(name);
        return kovarex.circuit(query);
      }, clicks, query);
      const printed = scenario([...clicks.map((c) => `click ${c}`), ...sets, 'verdict']).trim();
      assert.equal(inPage.error, null, query);
      assert.equal(JSON.stringify(inPage.verdict), JSON.stringify(JSON.parse(printed)), `${clicks} ${query}`);
    }
    assert.equal(await page.evaluate(() => kovarex.circuit('Rb=47k&beta=30').verdict.holds), false);
    const refused = await page.evaluate(() => { try { kovarex.circuit('Rb=lots'); return null; } catch (e) { return e.message; } });
    assert.match(refused, /NAME=VALUE/);
  });
});

test('the menu\'s netlist entry downloads the deck kovarex-scenario writes, under a picture\'s kind of name', { timeout: 120000 }, async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'kovarex-netlist-'));
  try {
    await withPage(async (page) => {
      const downloads = await followDownloads(page, dir);
      await page.evaluate(() => kovarex.click('Panel4'));
      const b = await (await page.$('canvas')).boundingBox();
      await page.mouse.click(b.x + 10, b.y + 10, { button: 'right' });
      await page.click('#menu-netlist');
      const { name, file } = await downloads.next();
      assert.match(name, /^kovarex-tvarovac-\d{4}-\d\d-\d\d-\d\d-\d\d\.cir$/);
      const written = path.join(dir, 'scenario.cir');
      scenario(['click Panel4', `netlist ${written}`]);
      assert.equal(fs.readFileSync(file, 'utf8'), fs.readFileSync(written, 'utf8'));
    });
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
