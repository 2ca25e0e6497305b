"use strict";
// The Evolution page over the window's page model in its worker: the labels,
// buttons and graphs the window shows, the figures and statistics.txt.

const worker = EngineWorker();
let experimentOver = false;
// The setup the page shows; a report of one before it comes too late.
let experimentNumber = 0;

// The labels the page shows of the engine's page, as EEvolLabel numbers them.
const EVOL_LABELS = { "fitness-max": 0, "fitness-current": 1, "generation": 5, "generation-max": 6,
  "run": 7, "run-max": 8, "successful-runs": 9 };
const DOCUMENTATION_ZIP = "docu.zip";
const EVOL_BUTTONS = ["evolve-generation", "evolve-run", "evolve-start", "evolve-halt"];

function NewExperiment() {
  experimentOver = false;
  ++experimentNumber;
  $("figures").textContent = "";
  $("statistics").textContent = "";
  $("evolution-error").textContent = "";
  documentation = null;
  $("download-documentation").disabled = true;
  ShowEvaluation(null);
  const kinds = [DOCUMENT.trail, DOCUMENT.genome, DOCUMENT.parameters];
  worker.postMessage({ type: "setup", experiment: experimentNumber, documents: kinds.map(DocumentBytes),
    names: kinds.map((kind) => [FileName(kind), E._DocumentModified(kind) === 1]) });
}

let lastStatistics = new Uint8Array(0);
// The experiment's documentation folder as a .zip, once it is over.
let documentation = null;
// What the window asks before the experiment is replaced; empty when nothing is due.
let populationQuestion = "";

// The generation's best becomes the genome, as in the window once the user
// stepped: the Genom and Test pages and "Genom speichern" work on it.
function TakeBest(best) {
  const start = E._malloc(best.rules.length);
  E.HEAPU8.set(best.rules, start);
  E._TakeBestGenome(best.states, start, best.draws);
  E._free(start);
}

// The window's graph, pixel for pixel.
function DrawGraph(canvas, rgba) {
  const image = new ImageData(new Uint8ClampedArray(rgba.buffer), canvas.width, canvas.height);
  canvas.getContext("2d").putImageData(image, 0, 0);
}

function ShowProgress(report) {
  for (const [id, label] of Object.entries(EVOL_LABELS))
    $(id).value = report.captions[label];
  experimentOver = report.over;
  for (const id of EVOL_BUTTONS)
    $(id).disabled = !report.buttons;
  $("evolution-state").textContent = report.over ? T.over : report.running ? T.running : "";
  DrawGraph($("fitness-graph"), report.fitnessGraph);
  DrawGraph($("population-graph"), report.populationGraph);
  lastStatistics = report.statistics;
  populationQuestion = report.populationQuestion;
  $("statistics").textContent = report.documented ? Decode(report.statistics) : T.noStatistics;
  // Documentation "Keine" writes no statistics.txt to download.
  $("download-statistics").disabled = !report.documented;
  // The figures are over the whole experiment, worded by the engine in the page's language.
  $("figures").textContent = report.over ? report.figuresText : "";
  ShowEvaluation(report.evaluation);
  documentation = report.documentation;
  $("download-documentation").disabled = !documentation;
}

function SetUpEvolution() {
  worker.onmessage = (event) => {
    const report = event.data;
    if (report.type === "population") {
      Download(report.name, report.bytes);
    } else if (report.type === "population-refused") {
      ShowError(NotReadText(report.name, report.why));
    } else if (report.type === "rejected") {
      ShowError(Fill(T.rejected, report.why), "evolution-error");
      for (const id of EVOL_BUTTONS)
        $(id).disabled = true;
    } else if (report.experiment === experimentNumber) {
      if (report.best) {
        TakeBest(report.best);
        // The status line's "*" and the kept genome at once, as no event of the user comes.
        DocumentsEdited();
      }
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
  $("download-documentation").addEventListener("click", () => Download(DOCUMENTATION_ZIP, documentation));
  SetUpPopulation();
}

// The experiment's population: downloaded, or a file continued or started
// from, after the window's question where the experiment would be lost.
function SetUpPopulation() {
  $("save-population").addEventListener("click", () =>
    worker.postMessage({ type: "save-population", name: "population.pop" }));
  for (const input of [$("continue-population"), $("start-population")]) {
    input.addEventListener("click", (event) => {
      if (populationQuestion && !confirm(populationQuestion))
        event.preventDefault();
    });
    input.addEventListener("change", async () => {
      const file = input.files[0];
      if (!file)
        return;
      const bytes = new Uint8Array(await file.arrayBuffer());
      input.value = "";
      worker.postMessage({ type: "open-population", start: Number(input.dataset.start), name: file.name,
        bytes }, [bytes.buffer]);
    });
  }
}
