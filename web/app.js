"use strict";
// The page over the engine: the documents, the walks and the editors run in
// this thread's module, experiments in a worker's own module.

const SIZE = 32;
const CELL = 16;
const DOCUMENT = { trail: 0, genome: 1, parameters: 2 };
const EXTENSIONS = [".trl", ".gen", ".par"];
const STEP = { generation: 0, nextRun: 1, over: 2 };
const FIGURE = { runs: 0, successes: 1, rate: 2, rateLow: 3, rateHigh: 4, effort: 5,
  effortGeneration: 6, effortLow: 7, effortHigh: 8, fewRuns: 9 };
const WALK = { row: 0, col: 1, heading: 2, state: 3, view: 4, nextTurn: 5, nextState: 6,
  hasStage: 7, stageNumber: 8, stepsNow: 9, maxSteps: 10, overBudget: 11, reached: 12 };
// The window's arrows for straight on, left, back and right.
const TURN_ARROWS = ["↑", "←", "↓", "→"];
const PARAMETER_COUNT = 7;
const PARAM_POPULATION = 3;
const PARAM_PARENTS = 4;
const START_GENOME_INDEX = 7;
const DOCU_LEVEL_INDEX = 8;

let E = null;
const $ = (id) => document.getElementById(id);
const fileNames = ["parcours.trl", "genom.gen", "parameter.par"];

// ---- the engine's buffers

function ResultBytes() {
  const start = E._ResultBytes();
  return E.HEAPU8.slice(start, start + E._ResultSize());
}

function Decode(bytes) {
  return new TextDecoder("utf-8").decode(bytes);
}

// Null when the engine took the document whole, otherwise why not.
function LoadBytes(kind, bytes) {
  const start = E._malloc(Math.max(1, bytes.length));
  E.HEAPU8.set(bytes, start);
  const taken = E._LoadDocument(kind, start, bytes.length);
  E._free(start);
  return taken ? null : Decode(ResultBytes());
}

function DocumentBytes(kind) {
  E._SaveDocument(kind, 1);
  return ResultBytes();
}

// ---- texts and messages

function ApplyTexts() {
  document.documentElement.lang = PageLanguage();
  document.title = T.title;
  for (const element of document.querySelectorAll("[data-t]")) {
    const [key, index] = element.dataset.t.split(".");
    element.textContent = index === undefined ? T[key] : T[key][Number(index)];
  }
  for (const element of document.querySelectorAll("[data-t-label]"))
    element.setAttribute("aria-label", T[element.dataset.tLabel]);
}

function ShowMessage(text) {
  $("error").textContent = "";
  $("message").textContent = text;
}

function ShowError(text) {
  $("message").textContent = "";
  $("error").textContent = text;
}

function Download(name, bytes) {
  const url = URL.createObjectURL(new Blob([bytes], { type: "application/octet-stream" }));
  const link = document.createElement("a");
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// ---- opening and saving the three documents

function TakeFile(kind, name, bytes) {
  const why = LoadBytes(kind, bytes);
  if (why !== null) {
    ShowError(Fill(T.notRead, name, why));
    return false;
  }
  fileNames[kind] = name;
  ShowMessage(Fill(T.loaded, name));
  DocumentsChanged();
  return true;
}

function SetUpFiles() {
  for (const input of document.querySelectorAll("input[type=file]")) {
    input.addEventListener("change", async () => {
      const file = input.files[0];
      if (!file)
        return;
      TakeFile(Number(input.dataset.kind), file.name, new Uint8Array(await file.arrayBuffer()));
      input.value = "";
    });
  }
  const saves = [["save-trail", DOCUMENT.trail], ["save-genome", DOCUMENT.genome],
    ["save-parameters", DOCUMENT.parameters]];
  for (const [id, kind] of saves)
    $(id).addEventListener("click", () => Download(fileNames[kind], DocumentBytes(kind)));
}

async function SetUpLessons() {
  let names = [];
  try {
    names = await (await fetch("examples/lessons.json")).json();
  } catch (error) {
    return;
  }
  for (const name of names) {
    const kind = EXTENSIONS.findIndex((extension) => name.endsWith(extension));
    if (kind < 0)
      continue;
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = name;
    button.addEventListener("click", async () => {
      const bytes = new Uint8Array(await (await fetch("examples/" + name)).arrayBuffer());
      TakeFile(kind, name, bytes);
    });
    $("lessons").appendChild(button);
  }
}

// Every view shows the documents anew; an experiment shown starts over, as
// the window's Evolution page does when it is shown.
function DocumentsChanged() {
  ShowTrailPage();
  ShowParameters();
  ShowGenome();
  if (CurrentTab() === "evolution")
    NewExperiment();
  if (CurrentTab() === "test")
    ResetTest();
  if (CurrentTab() === "self")
    ResetSelf();
}

// ---- tabs

function CurrentTab() {
  return document.querySelector("[role=tab][aria-selected=true]").id.slice(4);
}

function SelectTab(tab) {
  const previous = document.querySelector("[role=tab][aria-selected=true]");
  if (previous && previous === tab)
    return;
  for (const other of document.querySelectorAll("[role=tab]")) {
    const selected = other === tab;
    other.setAttribute("aria-selected", String(selected));
    other.tabIndex = selected ? 0 : -1;
    $(other.getAttribute("aria-controls")).hidden = !selected;
  }
  if (previous && previous.id === "tab-test")
    StopTestRun();
  if (previous && previous.id === "tab-evolution")
    worker.postMessage({ type: "mode", mode: "halt" });
  const shown = { trail: ShowTrailPage, parameters: ShowParameters, evolution: NewExperiment,
    test: ResetTest, genome: ShowGenome, self: ResetSelf };
  shown[tab.id.slice(4)]();
}

function SetUpTabs() {
  const tabs = [...document.querySelectorAll("[role=tab]")];
  for (const tab of tabs) {
    tab.addEventListener("click", () => SelectTab(tab));
    tab.addEventListener("keydown", (event) => {
      const moves = { ArrowRight: 1, ArrowLeft: -1 };
      let index = tabs.indexOf(tab);
      if (event.key in moves)
        index = (index + moves[event.key] + tabs.length) % tabs.length;
      else if (event.key === "Home")
        index = 0;
      else if (event.key === "End")
        index = tabs.length - 1;
      else
        return;
      event.preventDefault();
      tabs[index].focus();
      SelectTab(tabs[index]);
    });
  }
  tabs[0].setAttribute("aria-selected", "false");
  SelectTab(tabs[0]);
}

// ---- the trail on the torus

const COLORS = { field: "#c0c0c0", grid: "#a8a8a8", mark: "#202020", stage: "#e0c000",
  current: "#e00000", cursor: "#0050ff", ant: "#e00000" };

function DrawTrail(canvas) {
  const g = canvas.getContext("2d");
  g.fillStyle = COLORS.field;
  g.fillRect(0, 0, canvas.width, canvas.height);
  g.strokeStyle = COLORS.grid;
  g.lineWidth = 1;
  g.beginPath();
  for (let i = 0; i <= SIZE; ++i) {
    g.moveTo(i * CELL + 0.5, 0);
    g.lineTo(i * CELL + 0.5, SIZE * CELL + 1);
    g.moveTo(0, i * CELL + 0.5);
    g.lineTo(SIZE * CELL + 1, i * CELL + 0.5);
  }
  g.stroke();
  for (let row = 0; row < SIZE; ++row)
    for (let col = 0; col < SIZE; ++col) {
      const cell = E._TrailCell(row, col);
      if (cell & 1) {
        g.fillStyle = COLORS.mark;
        g.fillRect(col * CELL + 2, row * CELL + 2, CELL - 3, CELL - 3);
      }
      if (cell & 2) {
        g.strokeStyle = cell & 4 ? COLORS.current : COLORS.stage;
        g.lineWidth = 2;
        g.strokeRect(col * CELL + 2, row * CELL + 2, CELL - 3, CELL - 3);
      }
    }
  return g;
}

const cursor = { row: 0, col: 0 };

function CellDescription(row, col) {
  const cell = E._TrailCell(row, col);
  const parts = [Fill(T.cell, row + 1, col + 1)];
  if (cell & 1)
    parts.push(T.marked);
  if (cell & 2)
    parts.push(Fill(T.stage, E._TrailStage(row, col) + 1));
  return parts.join(", ");
}

function ShowTrailPage() {
  const g = DrawTrail($("trail-field"));
  g.strokeStyle = COLORS.cursor;
  g.lineWidth = 2;
  g.setLineDash([3, 2]);
  g.strokeRect(cursor.col * CELL + 1, cursor.row * CELL + 1, CELL - 1, CELL - 1);
  g.setLineDash([]);
  $("selected-stage").value = E._StageInfo(0);
  $("max-steps").value = E._StageInfo(1);
  $("total-stages").value = E._StageInfo(2);
  $("cursor-cell").textContent = CellDescription(cursor.row, cursor.col);
}

function ToggleAt(row, col) {
  if (document.querySelector("input[name=trail-mode]:checked").value === "marks")
    E._ToggleMark(row, col);
  else
    E._ToggleStage(row, col);
  ShowTrailPage();
}

function SetUpTrailPage() {
  const field = $("trail-field");
  field.addEventListener("click", (event) => {
    const box = field.getBoundingClientRect();
    const col = Math.floor((event.clientX - box.left) * field.width / box.width / CELL);
    const row = Math.floor((event.clientY - box.top) * field.height / box.height / CELL);
    if (row < 0 || row >= SIZE || col < 0 || col >= SIZE)
      return;
    cursor.row = row;
    cursor.col = col;
    ToggleAt(row, col);
  });
  field.addEventListener("keydown", (event) => {
    const moves = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };
    if (event.key in moves) {
      const [dr, dc] = moves[event.key];
      cursor.row = (cursor.row + dr + SIZE) % SIZE;
      cursor.col = (cursor.col + dc + SIZE) % SIZE;
      ShowTrailPage();
    } else if (event.key === " " || event.key === "Enter") {
      ToggleAt(cursor.row, cursor.col);
    } else {
      return;
    }
    event.preventDefault();
  });
  const actions = [["clear-trail", () => E._ClearTrail()], ["invert-marks", () => E._InvertMarks()],
    ["previous-stage", () => E._SelectStage(0)], ["next-stage", () => E._SelectStage(1)],
    ["fewer-steps", () => E._ChangeBudget(0)], ["more-steps", () => E._ChangeBudget(1)]];
  for (const [id, action] of actions)
    $(id).addEventListener("click", () => {
      action();
      ShowTrailPage();
    });
}

// ---- the parameters

function SetUpParameters() {
  const rows = $("parameter-rows");
  for (let i = 0; i < PARAMETER_COUNT; ++i) {
    const row = document.createElement("p");
    const label = document.createElement("label");
    label.htmlFor = "parameter-" + i;
    label.textContent = T.captions[i];
    const input = document.createElement("input");
    input.type = "number";
    input.id = "parameter-" + i;
    input.setAttribute("aria-describedby", "parameter-range-" + i);
    const range = document.createElement("span");
    range.id = "parameter-range-" + i;
    range.className = "range";
    input.addEventListener("change", () => {
      const value = Number(input.value);
      if (Number.isInteger(value))
        E._SetParameterValue(i, value);
      ShowParameters();
    });
    row.append(label, " ", input, " ", range);
    rows.appendChild(row);
  }
  for (const radio of document.querySelectorAll("input[name=start-genome]"))
    radio.addEventListener("change", () => E._SetParameterValue(START_GENOME_INDEX, Number(radio.value)));
  const docu = $("docu-level");
  T.docuLevels.forEach((caption, level) => docu.add(new Option(caption, String(level))));
  docu.addEventListener("change", () => E._SetParameterValue(DOCU_LEVEL_INDEX, Number(docu.value)));
  $("standard-values").addEventListener("click", () => {
    E._StandardParameters();
    ShowParameters();
  });
}

function ShowParameters() {
  for (let i = 0; i < PARAMETER_COUNT; ++i) {
    $("parameter-" + i).value = E._ParameterValue(i);
    // As the window words the ranges: the population and the parents bound each other.
    const low = i === PARAM_POPULATION ? T.parents : E._ParameterMin(i);
    const high = i === PARAM_PARENTS ? T.population : E._ParameterMax(i);
    $("parameter-range-" + i).textContent = Fill(T.validValue, low, high);
  }
  for (const radio of document.querySelectorAll("input[name=start-genome]"))
    radio.checked = Number(radio.value) === E._ParameterValue(START_GENOME_INDEX);
  $("docu-level").value = String(E._ParameterValue(DOCU_LEVEL_INDEX));
}

// ---- the evolution, in its worker

const worker = new Worker("worker.js");
let experimentOver = false;

function NewExperiment() {
  experimentOver = false;
  $("figures").textContent = "";
  $("statistics").textContent = "";
  worker.postMessage({ type: "setup", documents: [DOCUMENT.trail, DOCUMENT.genome,
    DOCUMENT.parameters].map(DocumentBytes) });
  $("generation-max").value = E._ParameterValue(1);
  $("run-max").value = E._ParameterValue(0);
}

let lastStatistics = new Uint8Array(0);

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

function DrawFitnessCurve(report) {
  const canvas = $("fitness-graph");
  const g = canvas.getContext("2d");
  g.fillStyle = "#808080";
  g.fillRect(0, 0, canvas.width, canvas.height);
  if (!report.stages)
    return;
  g.strokeStyle = "#ffff00";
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
  const g = canvas.getContext("2d");
  g.fillStyle = "#808080";
  g.fillRect(0, 0, canvas.width, canvas.height);
  if (!report.stages)
    return;
  g.strokeStyle = "#ffff00";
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
  const runs = figures[FIGURE.runs];
  if (!runs)
    return "";
  let rate = `Success rate: ${percent(figures[FIGURE.rate])} (${figures[FIGURE.successes]} of ${runs}`;
  if (figures[FIGURE.rateLow] >= 0)
    rate += `, 95 % interval ${percent(figures[FIGURE.rateLow])} … ${percent(figures[FIGURE.rateHigh])}`;
  lines.push(rate + ")");
  if (figures[FIGURE.effort] >= 0) {
    const end = (value) => (value >= 0 ? String(value) : "–");
    let effort = `Effort: ${figures[FIGURE.effort]} individuals (generation ${figures[FIGURE.effortGeneration]}, ` +
      `95 % interval ${end(figures[FIGURE.effortLow])} … ${end(figures[FIGURE.effortHigh])})`;
    if (figures[FIGURE.fewRuns])
      effort += ", unreliable: with fewer than 10 successes or 30 runs it often underestimates the true effort by 25 % and more (Christensen and Oppacher 2002)";
    lines.push(effort);
  } else {
    lines.push("Effort: –");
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
    } else {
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

// ---- the walks: Test and Selber Ameise

function DrawAnt(canvas) {
  const g = DrawTrail(canvas);
  const row = E._WalkInfo(WALK.row);
  const col = E._WalkInfo(WALK.col);
  const heading = E._WalkInfo(WALK.heading);
  const cx = col * CELL + CELL / 2 + 0.5;
  const cy = row * CELL + CELL / 2 + 0.5;
  const angle = -heading * Math.PI / 2;
  const point = (ahead, side) => [cx + Math.cos(angle) * ahead - Math.sin(angle) * side,
    cy + Math.sin(angle) * ahead + Math.cos(angle) * side];
  g.fillStyle = COLORS.ant;
  g.beginPath();
  g.moveTo(...point(6, 0));
  g.lineTo(...point(-5, -5));
  g.lineTo(...point(-5, 5));
  g.closePath();
  g.fill();
}

function ShowStageWalk(prefix) {
  const hasStage = E._WalkInfo(WALK.hasStage);
  $(prefix + "-stage").value = hasStage ? E._WalkInfo(WALK.stageNumber) : "";
  $(prefix + "-steps").value = hasStage ? E._WalkInfo(WALK.stepsNow) : "";
  $(prefix + "-allowed").value = hasStage ? E._WalkInfo(WALK.maxSteps) : "";
}

function ShowTest() {
  DrawAnt($("test-field"));
  const state = E._WalkInfo(WALK.state);
  const view = E._WalkInfo(WALK.view);
  $("test-heading").value = T.headings[E._WalkInfo(WALK.heading)];
  $("test-state").value = state;
  $("test-view").value = view;
  $("test-rule").value = `${state} / ${view}`;
  $("test-turn").value = T.turns[E._WalkInfo(WALK.nextTurn)];
  $("test-next-state").value = E._WalkInfo(WALK.nextState);
  ShowStageWalk("test");
  $("test-reached").value = E._WalkInfo(WALK.hasStage) && E._WalkInfo(WALK.overBudget)
    ? Fill(T.reached, E._WalkInfo(WALK.reached), E._StageInfo(2)) : "";
}

let testTimer = null;

function StopTestRun() {
  clearInterval(testTimer);
  testTimer = null;
  $("test-run").setAttribute("aria-pressed", "false");
}

function ResetTest() {
  StopTestRun();
  E._ResetWalk();
  ShowTest();
}

function StepTest() {
  if (E._StepWalk())
    StopTestRun();
  ShowTest();
}

function SetUpTest() {
  $("test-back").addEventListener("click", ResetTest);
  $("test-step").addEventListener("click", StepTest);
  $("test-run").addEventListener("click", () => {
    if (testTimer !== null) {
      StopTestRun();
      return;
    }
    $("test-run").setAttribute("aria-pressed", "true");
    testTimer = setInterval(StepTest, 100);
  });
}

function ShowSelf() {
  DrawAnt($("self-field"));
  $("self-heading").value = T.headings[E._WalkInfo(WALK.heading)];
  $("self-view").value = E._WalkInfo(WALK.view);
  ShowStageWalk("self");
}

function ResetSelf() {
  E._ResetWalk();
  ShowSelf();
}

function SetUpSelf() {
  const turns = $("self-turns");
  T.turns.forEach((word, turn) => {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = TURN_ARROWS[turn] + " " + word;
    button.addEventListener("click", () => {
      E._TurnWalk(turn);
      ShowSelf();
    });
    turns.appendChild(button);
  });
  const keys = { ArrowUp: 0, ArrowLeft: 1, ArrowDown: 2, ArrowRight: 3 };
  $("page-self").addEventListener("keydown", (event) => {
    if (!(event.key in keys) || event.target.tagName === "INPUT")
      return;
    event.preventDefault();
    E._TurnWalk(keys[event.key]);
    ShowSelf();
  });
  $("self-back").addEventListener("click", ResetSelf);
  $("self-visible").addEventListener("change", () => {
    $("self-field").style.visibility = $("self-visible").checked ? "visible" : "hidden";
  });
}

// ---- the genome, rule by rule

function ShowGenome() {
  const states = E._GenomeStates();
  $("genome-states").value = states;
  const table = $("genome-table");
  table.replaceChildren();
  const head = table.createTHead().insertRow();
  const corner = document.createElement("th");
  corner.textContent = `${T.state} \\ ${T.view}`;
  head.appendChild(corner);
  for (let view = 0; view < 8; ++view) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = view;
    head.appendChild(th);
  }
  const body = table.createTBody();
  for (let state = 0; state < states; ++state) {
    const row = body.insertRow();
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = state;
    row.appendChild(th);
    for (let view = 0; view < 8; ++view) {
      const rule = E._GenomeRule(state, view);
      const turn = rule & 3;
      const next = (rule >> 2) & 31;
      const cell = row.insertCell();
      const turnButton = document.createElement("button");
      turnButton.type = "button";
      turnButton.textContent = TURN_ARROWS[turn];
      turnButton.setAttribute("aria-label", Fill(T.ruleTurn, state, view, T.turns[turn]));
      turnButton.addEventListener("click", () => ChangeRule(state, view, (turn + 1) % 4, next, 0));
      const nextButton = document.createElement("button");
      nextButton.type = "button";
      nextButton.textContent = next;
      nextButton.setAttribute("aria-label", Fill(T.ruleNext, state, view, next));
      nextButton.addEventListener("click", () => ChangeRule(state, view, turn, (next + 1) % states, 1));
      cell.append(turnButton, nextButton);
    }
  }
}

// The table is made anew; the focus stays on the part of the rule just changed.
function ChangeRule(state, view, turn, next, part) {
  E._SetGenomeRule(state, view, turn, next);
  ShowGenome();
  $("genome-table").tBodies[0].rows[state].cells[view + 1].children[part].focus();
}

function SetUpGenome() {
  $("genome-states").addEventListener("change", () => {
    const states = Number($("genome-states").value);
    if (Number.isInteger(states) && states >= 1 && states <= 32)
      E._SetGenomeStates(states);
    ShowGenome();
  });
  $("genome-zero").addEventListener("click", () => {
    E._ZeroGenome();
    ShowGenome();
  });
  $("genome-random").addEventListener("click", () => {
    E._RandomGenome();
    ShowGenome();
  });
}

// ---- start

async function Start() {
  ApplyTexts();
  E = await ZorbelEngine();
  SetUpFiles();
  SetUpTrailPage();
  SetUpParameters();
  SetUpEvolution();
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
