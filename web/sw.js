// Keeps the game's files so that the page starts without a network. The build writes in its
// version and its files; every name but the pages' is content-hashed, so a page only ever asks
// for the files of its own build. The page itself comes from the network while there is one (a
// new build is played on the next load) and from here when there is none.
"use strict";
const version = "%SWIVEL_VERSION%";
const files = "%SWIVEL_FILES%";
const current = "swivel-" + version;

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches.open(current).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()),
  );
});

// Older builds' caches go once this one holds every file.
self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("swivel-") && n !== current).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()),
  );
});

async function keep(request, response) {
  if (response.ok) {
    const cache = await caches.open(current);
    await cache.put(request, response.clone());
  }
  return response;
}

async function page(request) {
  try {
    return await keep(new URL(request.url).pathname, await fetch(request));
  } catch (offline) {
    const kept = await caches.match(request, { ignoreSearch: true });
    if (kept) return kept;
    throw offline;
  }
}

async function file(request) {
  const kept = await caches.match(request, { ignoreSearch: true });
  return kept ?? keep(request, await fetch(request));
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(request.mode === "navigate" ? page(request) : file(request));
});
