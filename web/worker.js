"use strict";
// One experiment at a time in the worker's own engine, so that the page
// answers while it runs. The page sends the documents' bytes and the modes
// of the window's buttons; the worker reports after every slice of work.
importScripts("engine.js");

const STEP = { generation: 0, nextRun: 1, over: 2 };
const INFO = { run: 0, generation: 1, fitness: 2, successfulRuns: 3, over: 4, stages: 5, population: 6 };
// Long enough for many generations, short enough that "Halt" is soon seen.
const SLICE_MS = 50;

const engine = ZorbelEngine();
let E = null;
let mode = "halt";
let curve = [];
let maxGenerations = 0;
let pumping = false;
// Which setup the reports are of, so that the page ignores a late one.
let experiment = 0;
// From the first "Generation", "Evolutionslauf" or "Start" on, each report
// carries the generation's best, which becomes the page's genome.
let stepped = false;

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

function Report() {
  const size = E._ExperimentInfo(INFO.population);
  const population = new Int32Array(size);
  for (let i = 0; i < size; ++i)
    population[i] = E._IndividualFitness(i);
  const documented = E._StatisticsBytes() >= 0;
  const statistics = Result();
  // The page shows the figures of a whole experiment only: each costs the
  // statistics over every run.
  const over = E._ExperimentInfo(INFO.over) === 1;
  let figuresText = "";
  const figures = {};
  if (over) {
    E._FiguresText();
    figuresText = new TextDecoder().decode(Result());
    for (let i = 0, count = E._FigureCount(); i < count; ++i) {
      E._FigureName(i);
      figures[new TextDecoder().decode(Result())] = E._FigureValue(i);
    }
  }
  let best = null;
  if (stepped) {
    E._BestGenome();
    best = { states: E._BestGenomeStates(), rules: Result(), draws: E._ExperimentDraws() };
  }
  postMessage({
    type: "progress", experiment, best, run: E._ExperimentInfo(INFO.run), generation: E._ExperimentInfo(INFO.generation),
    fitness: E._ExperimentInfo(INFO.fitness), successfulRuns: E._ExperimentInfo(INFO.successfulRuns),
    over, stages: E._ExperimentInfo(INFO.stages),
    running: mode !== "halt", maxGenerations, curve, population, documented, statistics, figuresText,
    figures,
  }, [population.buffer, statistics.buffer].concat(best ? [best.rules.buffer] : []));
}

// As the window's timer ticks: "Generation" makes one, "Evolutionslauf" ends
// with its run, "Start" goes on until the experiment is over.
function Pump() {
  const until = performance.now() + SLICE_MS;
  while (mode !== "halt" && performance.now() < until) {
    const step = E._StepExperiment();
    if (step === STEP.nextRun)
      curve = [];
    curve.push(E._ExperimentInfo(INFO.fitness));
    if (mode === "generation" || (mode === "run" && step === STEP.nextRun) || step === STEP.over)
      mode = "halt";
  }
  Report();
  pumping = mode !== "halt";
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
    E._ParameterRange(SEED_INDEX);
    postMessage({ type: "rejected", why: new TextDecoder().decode(Result()) });
    return;
  }
  if (!E._BeginExperiment()) {
    postMessage({ type: "rejected", why: new TextDecoder().decode(Result()) });
    return;
  }
  while (E._StepExperiment() !== STEP.over);
  const runs = [];
  for (let i = 0; i < E._RunCount(); ++i) {
    const run = [];
    for (let field = 0; field < RUN_FIELDS; ++field)
      run.push(E._RunValue(i, field));
    runs.push(run);
  }
  postMessage({ type: "seed", seed: message.seed, populationSize: E._ExperimentInfo(INFO.population),
    maxGenerations: E._ParameterValue(1), runs });
}

onmessage = async (event) => {
  E = await engine;
  const message = event.data;
  if (message.type === "setup") {
    mode = "halt";
    experiment = message.experiment;
    stepped = false;
    message.documents.forEach((bytes, kind) => Load(kind, bytes));
    maxGenerations = E._ParameterValue(1);
    if (!E._BeginExperiment()) {
      postMessage({ type: "rejected", why: new TextDecoder().decode(Result()) });
      return;
    }
    curve = [E._ExperimentInfo(INFO.fitness)];
    Report();
  } else if (message.type === "seed") {
    RunSeed(message);
  } else if (message.type === "mode") {
    mode = message.mode;
    if (mode !== "halt")
      stepped = true;
    if (!pumping && mode !== "halt") {
      pumping = true;
      Pump();
    } else if (mode === "halt") {
      Report();
    }
  }
};
