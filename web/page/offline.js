// Over http(s) the site installs as an app and works without a network (sw.js);
// a page opened from a file has neither, and needs neither.
(function () {
  'use strict';

  if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) return;
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn(`Kovarex: no offline use: ${e.message}`));
  });
})();
