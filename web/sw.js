// Keeps the game's files so that it starts from this copy, without waiting for any network.
// - The game's code is named by its contents (swapline.HASH.js, .wasm): a name always means the
//   same bytes, so the copy kept here answers for good and the network is never asked again.
// - The rest of the build (manifest, icons, settings) is kept with this worker's build and answered
//   from the copy too; a new build brings a new worker (the build writes its version here), which
//   fetches them afresh.
// - Only the page itself asks the network, and waits a few seconds at most: a network that never
//   answers gets the kept page, and the game starts as it would offline.
'use strict';

const Build = '@BUILD@';
const CacheName = 'swapline-' + Build;
const Hashed = [@HASHED@];
const Kept = ['manifest.webmanifest', 'icon.svg', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png',
              'settings.toml', 'copyright.html'];
const PageWaitMs = 3000;

// The page and the files of this build, taken from the browser's own cache where it has them (the
// page just fetched them; files named by hash are the same bytes, the rest is asked again with its
// validators), so installing downloads nothing twice.
self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CacheName).then((cache) => Promise.all(
        ['./', ...Hashed, ...Kept].map((name) => fetch(name, { cache: Hashed.includes(name) ? 'force-cache' : 'default' })
            .then((response) => {
                if (!response.ok) throw new Error(`${name}: ${response.status}`);
                return cache.put(name, response);
            })),
    )).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('swapline-') && name !== CacheName)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

function pageFromNetwork(request) {
    return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error('the network is too slow')), PageWaitMs);
        fetch(request).then((response) => {
            clearTimeout(timer);
            if (response.ok) {
                const copy = response.clone();
                caches.open(CacheName).then((cache) => cache.put('./', copy));
            }
            resolve(response);
        }, (error) => {
            clearTimeout(timer);
            reject(error);
        });
    });
}

self.addEventListener('fetch', (event) => {
    const request = event.request;
    const url = new URL(request.url);
    if (request.method !== 'GET' || url.origin !== self.location.origin) return;
    const scope = new URL(self.registration.scope);
    const name = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
    if (request.mode === 'navigate' || name === '' || name === 'index.html') {
        event.respondWith(pageFromNetwork(request).catch(() =>
            caches.match('./').then((kept) => kept || caches.match('index.html')).then((kept) => kept || Response.error())));
        return;
    }
    if (name !== null && (Hashed.includes(name) || Kept.includes(name))) {
        event.respondWith(caches.match(name).then((kept) => kept || fetch(request)));
    }
});
