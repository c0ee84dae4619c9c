// Over http(s) the site installs as an app and works without a network (sw.js);
// a page opened from a file has neither, and needs neither.

// The worker fetches and compiles every file of the site as it installs; on
// a fresh visit that would compete with the program's own start, so the page
// asks for it once the first picture is out.
export function installOffline() {
  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn(`Kovarex: no offline use: ${e.message}`));
}
