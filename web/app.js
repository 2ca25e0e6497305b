"use strict";
// The page over the engine: the documents, the walks and the editors run in
// this thread's module, experiments in a worker's own module.

async function Start() {
  ApplyTexts();
  FitFields();
  E = await ZorbelEngine();
  E._UseLanguage(PageLanguage() === "en" ? 1 : 0);
  SetUpFiles();
  SetUpTrailPage();
  SetUpParameters();
  SetUpEvolution();
  SetUpEvaluation();
  SetUpSeries();
  SetUpTest();
  SetUpSelf();
  SetUpGenome();
  RestoreDocuments();
  SetUpTabs();
  SetUpKeeping();
  await SetUpLessons();
  document.body.dataset.ready = "true";
  if ("serviceWorker" in navigator && location.protocol.startsWith("http"))
    navigator.serviceWorker.register("service-worker.js").catch(() => {});
}

Start();
