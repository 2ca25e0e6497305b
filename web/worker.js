"use strict";
// One experiment at a time in the worker's own engine, so that the page
// answers while it runs. The page sends the documents' bytes and the modes
// of the window's buttons; the worker reports after every slice of work.
importScripts("engine.js", "vendor/fflate.js");

// CExperiment::EStep::OVER.
const STEP_OVER = 2;
const BUTTON = { generation: 0, run: 1, all: 2, halt: 3 };
const STATE = { running: 0, over: 1, buttons: 2, stepped: 3 };
const CAPTION_COUNT = 10;
// Long enough for many generations, short enough that "Halt" is soon seen.
const SLICE_MS = 50;

const engine = ZorbelEngine();
let E = null;
let pumping = false;
// Which setup the reports are of, so that the page ignores a late one.
let experiment = 0;

function Result() {
  const start = E._ResultBytes();
  return E.HEAPU8.slice(start, start + E._ResultSize());
}

// An engine call over bytes copied into its memory.
function WithBytes(bytes, call) {
  const start = E._malloc(Math.max(1, bytes.length));
  E.HEAPU8.set(bytes, start);
  try {
    return call(start, bytes.length);
  } finally {
    E._free(start);
  }
}

function Load(kind, bytes) {
  WithBytes(bytes, (start, size) => E._LoadDocument(kind, start, size));
}

function ResultText() {
  return new TextDecoder().decode(Result());
}

// The text an engine call leaves in the result.
function Text(call) {
  call();
  return ResultText();
}

// The window's Auswertung of the experiment: its figures as rows of caption
// and value, the note on few runs, effort.svg in the page's language, and
// the files it saves.
function Evaluation() {
  const rows = [];
  for (let row = 0, count = E._EvaluationFigureCount(); row < count; ++row)
    rows.push(Text(() => E._EvaluationFigure(row)).split("\t"));
  const files = [];
  for (let i = 0, count = E._EvaluationFileCount(); i < count; ++i) {
    const name = Text(() => E._EvaluationFileName(i));
    E._EvaluationFileBytes(i);
    files.push({ name, bytes: Result() });
  }
  return { rows, fewRuns: Text(() => E._EvaluationFewRuns()),
    picture: Text(() => E._EvaluationPicture()), files };
}

// Every file the documentation wrote, as one .zip; null where it wrote none.
function Documentation() {
  const files = {};
  const count = E._DocumentationFileCount();
  for (let i = 0; i < count; ++i) {
    const name = Text(() => E._DocumentationFileName(i));
    E._DocumentationFileBytes(i);
    files[name] = Result();
  }
  return count > 0 ? fflate.zipSync(files) : null;
}

// What the window's Evolution page shows, from the engine's page.
function Report() {
  const captions = [];
  for (let label = 0; label < CAPTION_COUNT; ++label)
    captions.push(Text(() => E._EvolutionCaption(label)));
  E._EvolutionGraph(0);
  const fitnessGraph = Result();
  E._EvolutionGraph(1);
  const populationGraph = Result();
  const documented = E._StatisticsBytes() >= 0;
  const statistics = Result();
  // The page shows the figures of a whole experiment only: each costs the
  // statistics over every run.
  const over = E._EvolutionState(STATE.over) === 1;
  const figuresText = over ? Text(() => E._FiguresText()) : "";
  const evaluation = over ? Evaluation() : null;
  const documentation = over ? Documentation() : null;
  // From the first "Generation", "Evolutionslauf" or "Start" on, each report
  // carries the generation's best, which becomes the page's genome.
  let best = null;
  if (E._EvolutionState(STATE.stepped)) {
    E._BestGenome();
    best = { states: E._BestGenomeStates(), rules: Result(), draws: E._ExperimentDraws() };
  }
  postMessage({
    type: "progress", experiment, best, captions, over,
    buttons: E._EvolutionState(STATE.buttons) === 1, running: E._EvolutionState(STATE.running) === 1,
    fitnessGraph, populationGraph, documented, statistics, figuresText, evaluation,
    documentation,
    populationQuestion: Text(() => E._PopulationQuestion()),
  }, [fitnessGraph.buffer, populationGraph.buffer, statistics.buffer]
    .concat(best ? [best.rules.buffer] : []));
}

// As the window's timer ticks while "Generation", "Evolutionslauf" or
// "Start" goes on.
function Pump() {
  E._EvolutionTicks(SLICE_MS);
  Report();
  pumping = E._EvolutionState(STATE.running) === 1;
  if (pumping)
    setTimeout(Pump, 0);
}

const SEED_INDEX = 6;
const RUN_FIELDS = 4;

// One seed of a series, to its end, and its run table for the page.
function RunSeed(message) {
  message.documents.forEach((bytes, kind) => Load(kind, bytes));
  // As the Parameter page takes a seed typed into its box.
  const seed = new TextEncoder().encode(String(message.seed));
  if (!WithBytes(seed, (start, size) => E._ParameterEnter(SEED_INDEX, start, size))) {
    postMessage({ type: "rejected", why: Text(() => E._ParameterRange(SEED_INDEX)) });
    return;
  }
  if (!E._BeginExperiment()) {
    postMessage({ type: "rejected", why: ResultText() });
    return;
  }
  while (E._StepExperiment() !== STEP_OVER);
  const runs = [];
  for (let i = 0; i < E._RunCount(); ++i) {
    const run = [];
    for (let field = 0; field < RUN_FIELDS; ++field)
      run.push(E._RunValue(i, field));
    runs.push(run);
  }
  postMessage({ type: "seed", seed: message.seed, populationSize: E._SeedPopulation(),
    maxGenerations: E._ParameterValue(1), runs });
}

onmessage = async (event) => {
  E = await engine;
  const message = event.data;
  if (message.type === "language") {
    // The engine writes its texts in the page's language.
    E._UseLanguage(message.english ? 1 : 0);
  } else if (message.type === "setup") {
    experiment = message.experiment;
    message.documents.forEach((bytes, kind) => Load(kind, bytes));
    // A file the page opened and left unchanged is named in the result; a
    // changed one is written beside it, as the window does.
    message.names.forEach(([name, modified], kind) => {
      WithBytes(new TextEncoder().encode((modified ? "" : name) + "\0"), (text) => {
        if (modified)
          E._NameDocument(kind, text, 1);
        else if (name)
          WithBytes(message.documents[kind], (start, size) =>
            E._KeepDocumentFile(kind, text, start, size));
      });
    });
    if (!E._EvolutionShow()) {
      postMessage({ type: "rejected", why: ResultText() });
      return;
    }
    Report();
  } else if (message.type === "save-population") {
    WithBytes(new TextEncoder().encode(message.name + "\0"), (name) => E._PopulationSave(name));
    const bytes = Result();
    postMessage({ type: "population", experiment, name: message.name, bytes }, [bytes.buffer]);
    Report();
  } else if (message.type === "open-population") {
    // Continued or started anew, the experiment waits for the buttons.
    const opened = WithBytes(new TextEncoder().encode(message.name + "\0"), (name) =>
      WithBytes(message.bytes, (start, size) => E._PopulationOpen(message.start, name, start, size)));
    if (!opened)
      postMessage({ type: "population-refused", experiment, name: message.name, why: ResultText() });
    Report();
  } else if (message.type === "seed") {
    RunSeed(message);
  } else if (message.type === "mode") {
    E._EvolutionButton(BUTTON[message.mode]);
    if (!pumping && E._EvolutionState(STATE.running)) {
      pumping = true;
      Pump();
    } else if (!pumping) {
      Report();
    }
  }
};
