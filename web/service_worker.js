// The page's files kept in the browser, so that after one visit the game
// starts and plays with the server gone. Every file but the page itself
// has a versioned name (tools/web/page_folder.py fills in the list and the
// version): a kept file is never stale, and a new build keeps its files
// under a new name, the old ones going once it has taken over. The page
// itself is asked of the server first, so a new build is seen at once, and
// taken from what was kept when the server does not answer. The saves are
// in IndexedDB, which this never touches.
'use strict';
var kVersion = '@VERSION@';
var kFiles = ['@FILES@'];
var kCache = 'miltea-' + kVersion;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(kCache).then(function (cache) { return cache.addAll(kFiles); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('miltea-') === 0 && name !== kCache;
    }).map(function (name) { return caches.delete(name); }));
  }).then(function () { return self.clients.claim(); }));
});

function isPage(request) {
  return request.mode === 'navigate' || /\/(index\.html)?$/.test(new URL(request.url).pathname);
}

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (isPage(request)) {
    event.respondWith(fetch(request).then(function (response) {
      if (response.ok) {
        var copy = response.clone();
        caches.open(kCache).then(function (cache) { cache.put('index.html', copy); });
      }
      return response;
    }).catch(function () {
      return caches.open(kCache).then(function (cache) { return cache.match('index.html'); })
        .then(function (kept) { return kept || Response.error(); });
    }));
    return;
  }
  event.respondWith(caches.open(kCache).then(function (cache) {
    return cache.match(request, {ignoreSearch: true}).then(function (kept) { return kept || fetch(request); });
  }));
});
