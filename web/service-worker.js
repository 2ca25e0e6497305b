"use strict";
// The page's few files, kept for when the school's network is gone: the
// network first, so that a new version is seen, the kept copy without it.
const CACHE = "zorbel-web-1";
const FILES = ["./", "index.html", "style.css", "texts.js", "app.js", "worker.js", "engine.js",
  "engine.wasm", "examples/lessons.json"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys().then((keys) =>
    Promise.all(keys.filter((key) => key !== CACHE).map((key) => caches.delete(key)))));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET")
    return;
  event.respondWith(fetch(event.request).then((response) => {
    if (response.ok) {
      const copy = response.clone();
      caches.open(CACHE).then((cache) => cache.put(event.request, copy));
    }
    return response;
  }).catch(() => caches.match(event.request)));
});
