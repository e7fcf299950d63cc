// Keeps the game's files so that it starts without a network after its first load. Every request
// goes to the network first, so a new version is picked up as soon as it is served; the copy kept
// here answers only when the network does not.
'use strict';

const CacheName = 'swapline-v1';
const Files = ['./', 'index.html', 'page.js', 'swapline.js', 'swapline.wasm', 'manifest.webmanifest',
               'icon.svg', 'icon-192.png', 'icon-512.png', 'settings.toml', 'copyright.html'];

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name !== CacheName).map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    event.respondWith(fetch(request).then((response) => {
        if (response.ok) {
            const copy = response.clone();
            caches.open(CacheName).then((cache) => cache.put(request, copy));
        }
        return response;
    }).catch(() => caches.match(request, { ignoreSearch: true }).then((kept) => kept || Response.error())));
});
