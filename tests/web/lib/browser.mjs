// Debian's Chromium, headless, driven by puppeteer-core; never a downloaded browser.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import { siteUrl } from './paths.mjs';

const chromiumFlags = [
  '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];

// `options` go to puppeteer.launch; its `args` are added to the flags above.
// The browser's languages (navigator.languages) are `languages`, Czech unless
// a test asks for others, whatever the machine's locale: the page starts in
// the first of them it speaks.
export async function launch({ args = [], languages = 'cs', ...options } = {}) {
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'kovarex-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: [...chromiumFlags, `--accept-lang=${languages}`, ...args],
    userDataDir,
    ...options,
  });
  browser.userDataDir = userDataDir;
  return browser;
}

// Closes the browser and removes its profile folder.
export async function close(browser) {
  await browser.close();
  fs.rmSync(browser.userDataDir, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}

// The page at 1x, one layout pixel per CSS pixel, whatever the window's size.
export const oneToOneUrl = `${siteUrl}?zoom=1`;

// A new tab with the page loaded and window.kovarex ready, its real-time timer
// paused unless `running` is set. Page errors fail the test that reads them.
export async function openPage(browser, { scale = 1, url = oneToOneUrl, running = false, width = 800, height = 500,
                                          reducedMotion = false } = {}) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.setViewport({ width, height, deviceScaleFactor: scale });
  if (reducedMotion) await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
  await page.goto(url);
  await page.waitForFunction(() => window.kovarex !== undefined);
  if (!running) await page.evaluate(() => kovarex.pause());
  return page;
}

// The page's clock in the browser's virtual time: from the call on, the page's
// time and timers stand still but for advance(ms), which runs them through ms
// of page time as fast as the page keeps up, every timer due in it firing.
export async function virtualTime(page) {
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  return {
    async advance(ms) {
      const expired = new Promise((resolve) => cdp.once('Emulation.virtualTimeBudgetExpired', resolve));
      await cdp.send('Emulation.setVirtualTimePolicy', { policy: 'advance', budget: ms });
      await expired;
    },
  };
}

// RGBA bytes of the ImageData that `expression` makes in the page, carried over as base64.
export async function imageBytes(page, expression) {
  const { width, height, base64 } = await page.evaluate(async (expression) => {
    const image = (0, eval)(expression);
    const url = await new Promise((resolve) => {
      const reader = new FileReader();
      reader.onload = () => resolve(reader.result);
      reader.readAsDataURL(new Blob([image.data]));
    });
    return { width: image.width, height: image.height, base64: url.slice(url.indexOf(',') + 1) };
  }, expression);
  return { width, height, data: Buffer.from(base64, 'base64') };
}

// Where the scene's top-left corner is on the page, in CSS pixels.
export function sceneOrigin(page) {
  return page.evaluate(() => {
    const r = document.getElementById('Panel9').getBoundingClientRect();
    return { x: r.left, y: r.top };
  });
}
