"use strict";
// The page over the engine: the documents, the walks and the editors run in
// this thread's module, experiments in a worker's own module.

async function Start() {
  ApplyTexts();
  E = await ZorbelEngine();
  SetUpFiles();
  SetUpTrailPage();
  SetUpParameters();
  SetUpEvolution();
  SetUpSeries();
  SetUpTest();
  SetUpSelf();
  SetUpGenome();
  SetUpTabs();
  await SetUpLessons();
  document.body.dataset.ready = "true";
  if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
    navigator.serviceWorker.register("service-worker.js").catch(() => {});
}

Start();
