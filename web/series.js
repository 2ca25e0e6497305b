"use strict";
// A series over seeds: the experiment of the page's documents once per seed,
// as many at once as the browser says it has cores, each in its own worker.

let seriesWorkers = [];
let seriesRunning = false;

function StopSeries() {
  for (const seriesWorker of seriesWorkers)
    seriesWorker.terminate();
  seriesWorkers = [];
  seriesRunning = false;
  $("series-start").disabled = false;
  $("series-stop").disabled = true;
}

function StartSeries() {
  const first = Number($("series-from").value);
  const last = Number($("series-to").value);
  if (!Number.isInteger(first) || !Number.isInteger(last) || first < 0 || last > E._MaxSeed() ||
      first > last) {
    ShowError(Fill(T.seriesSeeds, 0, E._MaxSeed()), "series-error");
    return;
  }
  StopSeries();
  $("series-error").textContent = "";
  E._BeginSeries();
  $("series-figures").textContent = "";
  const documents = [DOCUMENT.trail, DOCUMENT.genome, DOCUMENT.parameters].map(DocumentBytes);
  const seeds = [];
  for (let seed = first; seed <= last; ++seed)
    seeds.push(seed);
  const total = seeds.length;
  const count = Math.max(1, Math.min(navigator.hardwareConcurrency || 2, total));
  let done = 0;
  const progress = () => { $("series-progress").textContent = Fill(T.seriesProgress, done, total, count); };
  const next = (seriesWorker) => {
    if (seeds.length)
      seriesWorker.postMessage({ type: "seed", documents, seed: seeds.shift() });
  };
  seriesRunning = true;
  $("series-start").disabled = true;
  $("series-stop").disabled = false;
  progress();
  for (let i = 0; i < count; ++i) {
    const seriesWorker = EngineWorker();
    seriesWorker.onmessage = (event) => {
      const report = event.data;
      if (!seriesRunning)
        return;
      if (report.type === "rejected") {
        StopSeries();
        ShowError(Fill(T.rejected, report.why), "series-error");
        return;
      }
      E._AddSeriesSeed(report.seed, report.populationSize, report.maxGenerations);
      for (const [generations, succeeded, startState, drawsBefore] of report.runs)
        E._AddSeriesRun(report.seed, generations, succeeded, startState, drawsBefore);
      ++done;
      progress();
      if (done === total) {
        E._SeriesText();
        $("series-figures").textContent = Decode(ResultBytes());
        StopSeries();
      } else {
        next(seriesWorker);
      }
    };
    seriesWorkers.push(seriesWorker);
    next(seriesWorker);
  }
}

function SetUpSeries() {
  $("series-start").addEventListener("click", StartSeries);
  $("series-stop").addEventListener("click", () => {
    StopSeries();
    $("series-progress").textContent = "";
  });
  $("series-stop").disabled = true;
}
