// What a page downloads, into a folder: the browser says when each download
// begins and when its file is complete, so that a test reads a file once it
// is whole, and knows what was downloaded, without waiting on the clock.
import path from 'node:path';

// Starts following the downloads of `page` into `dir`, each file named by the
// browser's id for it, so that two of one name never meet. next() resolves to
// the next download to complete, { name, file }: the name the page gave it and
// where it lies; begun() lists the names of all that began, in order.
export async function followDownloads(page, dir) {
  const cdp = await page.createCDPSession();
  const names = new Map();  // id -> the name the page gave
  const begun = [];
  const completed = [];
  const waiting = [];
  const settle = () => {
    while (completed.length > 0 && waiting.length > 0) {
      const download = completed.shift();
      const { resolve, reject } = waiting.shift();
      if (download instanceof Error) reject(download);
      else resolve(download);
    }
  };
  cdp.on('Browser.downloadWillBegin', ({ guid, suggestedFilename }) => {
    names.set(guid, suggestedFilename);
    begun.push(suggestedFilename);
  });
  cdp.on('Browser.downloadProgress', ({ guid, state }) => {
    if (state === 'inProgress') return;
    const name = names.get(guid);
    completed.push(state === 'completed' ? { name, file: path.join(dir, guid) } : new Error(`download of ${name} ${state}`));
    settle();
  });
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allowAndName', downloadPath: dir, eventsEnabled: true });
  return {
    next: () => new Promise((resolve, reject) => {
      waiting.push({ resolve, reject });
      settle();
    }),
    begun: () => [...begun],
  };
}
