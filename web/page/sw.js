// Keeps the site for use without a network: the first visit stores every file;
// afterwards the page comes from the store at once and the store is brought up
// to date from the network in the background, for the next visit.
'use strict';

const kStore = 'kovarex-site';
const kFiles = ['./', 'index.html', 'kovarex.css', 'kovarex.js', 'kovarex-core.js', 'kovarex-core-wasm.js',
                'favicon.png', 'manifest.webmanifest', 'icon-128.png', 'icon-256.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(kStore).then((store) => store.addAll(kFiles)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(kStore).then(async (store) => {
    // A lesson's link (?mode=…) is the same page.
    const stored = await store.match(request, { ignoreSearch: request.mode === 'navigate' });
    const fresh = fetch(request).then((response) => {
      if (response.ok) store.put(request.mode === 'navigate' ? './' : request, response.clone());
      return response;
    });
    if (stored) {
      event.waitUntil(fresh.catch(() => {}));
      return stored;
    }
    return fresh;
  }));
});
