"use strict";
// The Evolution page over the experiment in its worker: the numbers, the
// fitness curve, the population graph, the figures and statistics.txt.

const worker = new Worker("worker.js");
let experimentOver = false;
// The setup the page shows; a report of one before it comes too late.
let experimentNumber = 0;

function NewExperiment() {
  experimentOver = false;
  ++experimentNumber;
  $("figures").textContent = "";
  $("statistics").textContent = "";
  worker.postMessage({ type: "setup", experiment: experimentNumber, documents: [DOCUMENT.trail, DOCUMENT.genome,
    DOCUMENT.parameters].map(DocumentBytes) });
  $("generation-max").value = E._ParameterValue(1);
  $("run-max").value = E._ParameterValue(0);
}

let lastStatistics = new Uint8Array(0);

// The generation's best becomes the genome, as in the window once the user
// stepped: the Genom and Test pages and "Genom speichern" work on it.
function TakeBest(best) {
  const start = E._malloc(best.rules.length);
  E.HEAPU8.set(best.rules, start);
  E._TakeBestGenome(best.states, start, best.draws);
  E._free(start);
}

function ShowProgress(report) {
  $("fitness-max").value = report.stages;
  $("fitness-current").value = report.fitness;
  $("generation").value = report.generation;
  $("run").value = report.run;
  $("successful-runs").value = report.successfulRuns;
  experimentOver = report.over;
  for (const id of ["evolve-generation", "evolve-run", "evolve-start", "evolve-halt"])
    $(id).disabled = report.over;
  $("evolution-state").textContent = report.over ? T.over : report.running ? T.running : "";
  DrawFitnessCurve(report);
  DrawPopulation(report);
  lastStatistics = report.statistics;
  $("statistics").textContent = report.documented ? Decode(report.statistics) : T.noStatistics;
  // The figures are over the whole experiment, as the window's evaluation gives them.
  $("figures").textContent = !report.over ? ""
    : PageLanguage() === "de" ? report.figuresText : EnglishFigures(report.figures);
}

// Yellow on grey, as the window's graphs.
function ClearGraph(canvas) {
  const g = canvas.getContext("2d");
  g.fillStyle = "#808080";
  g.fillRect(0, 0, canvas.width, canvas.height);
  g.strokeStyle = "#ffff00";
  return g;
}

function DrawFitnessCurve(report) {
  const canvas = $("fitness-graph");
  const g = ClearGraph(canvas);
  if (!report.stages)
    return;
  g.beginPath();
  report.curve.forEach((fitness, index) => {
    const x = canvas.width * (index + 1) / report.maxGenerations;
    const y = (1 - fitness / report.stages) * canvas.height;
    if (index === 0)
      g.moveTo(x, y);
    else
      g.lineTo(x, y);
  });
  g.stroke();
}

function DrawPopulation(report) {
  const canvas = $("population-graph");
  const g = ClearGraph(canvas);
  if (!report.stages)
    return;
  g.beginPath();
  const size = report.population.length;
  report.population.forEach((fitness, i) => {
    const x = Math.floor(canvas.width / size * i) + 0.5;
    g.moveTo(x, canvas.height);
    g.lineTo(x, Math.floor((1 - fitness / report.stages) * canvas.height));
  });
  g.stroke();
}

function EnglishFigures(figures) {
  const percent = (fraction) => (100 * fraction).toFixed(1).replace(/\.0$/, "") + " %";
  const lines = [];
  const runs = figures.runs;
  if (!runs)
    return "";
  let rate = `Success rate: ${percent(figures.success_rate)} (${figures.successful_runs} of ${runs}`;
  if (figures.success_rate_low >= 0)
    rate += `, 95 % interval ${percent(figures.success_rate_low)} … ${percent(figures.success_rate_high)}`;
  lines.push(rate + ")");
  lines.push(figures.generations_min >= 0
    ? `Generations of the successes: min ${figures.generations_min}, ` +
      `median ${figures.median_generations}, max ${figures.generations_max}`
    : "Generations of the successes: –");
  if (figures.effort_individuals >= 0) {
    const end = (value) => (value >= 0 ? String(value) : "–");
    let effort = `Computational effort: ${figures.effort_individuals} individuals (generation ${figures.effort_generation}, ` +
      `95 % interval ${end(figures.effort_interval95_low)} … ${end(figures.effort_interval95_high)})`;
    if (figures.effort_few_runs)
      effort += ", unreliable: with fewer than 10 successes or 30 runs it often underestimates the true effort by 25 % and more (Christensen and Oppacher 2002)";
    lines.push(effort);
  } else {
    lines.push("Computational effort: –");
  }
  return lines.join("\n");
}

function SetUpEvolution() {
  worker.onmessage = (event) => {
    const report = event.data;
    if (report.type === "rejected") {
      ShowError(Fill(T.rejected, report.why));
      for (const id of ["evolve-generation", "evolve-run", "evolve-start", "evolve-halt"])
        $(id).disabled = true;
    } else if (report.experiment === experimentNumber) {
      if (report.best)
        TakeBest(report.best);
      ShowProgress(report);
    }
  };
  const modes = [["evolve-generation", "generation"], ["evolve-run", "run"], ["evolve-start", "all"],
    ["evolve-halt", "halt"]];
  for (const [id, mode] of modes)
    $(id).addEventListener("click", () => {
      if (!experimentOver)
        worker.postMessage({ type: "mode", mode });
    });
  $("download-statistics").addEventListener("click", () => Download("statistics.txt", lastStatistics));
}
