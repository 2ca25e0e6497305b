"use strict";
// The page's few files, kept for when the school's network is gone: the
// network first, so that a new version is seen, the kept copy without it.
const CACHE = "zorbel-web-2";
const FILES = ["./", "index.html", "style.css", "texts.js", "page.js", "files.js", "keep.js", "trail.js",
  "parameters.js", "evolution.js", "evaluation.js", "series.js", "walks.js", "genome.js", "app.js", "worker.js", "engine.js",
  "engine.wasm", "vendor/fflate.js", "examples/lessons.json"];

// The lessons too, so that every one of them opens offline.
async function KeepFiles() {
  const cache = await caches.open(CACHE);
  await cache.addAll(FILES);
  const lessons = await (await cache.match("examples/lessons.json")).json();
  await cache.addAll(lessons.map((name) => "examples/" + name));
}

self.addEventListener("install", (event) => {
  event.waitUntil(KeepFiles());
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
