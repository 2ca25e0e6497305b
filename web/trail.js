"use strict";
// The trail on the torus, drawn; the page "Parcours" over the engine's, which
// takes the clicks and keys and says what the page shows.

const SIZE = 32;
const CELL = 16;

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

// What the engine's page "Parcours" holds, as bridge/Trail.cpp numbers it.
const TRAIL_TEXT = { help: 0, stages: 1, currentStage: 2, maxSteps: 3, field: 4 };
const TRAIL_VALUE = { markMode: 0, stageGroup: 1, stageUpDown: 2, maxStepsUpDown: 3,
  cursorRow: 4, cursorCol: 5 };

function ShowTrailPage() {
  const g = DrawTrail($("trail-field"));
  const row = E._TrailValue(TRAIL_VALUE.cursorRow);
  const col = E._TrailValue(TRAIL_VALUE.cursorCol);
  g.strokeStyle = COLORS.cursor;
  g.lineWidth = 2;
  g.setLineDash([3, 2]);
  g.strokeRect(col * CELL + 1, row * CELL + 1, CELL - 1, CELL - 1);
  g.setLineDash([]);
  const text = (what) => EngineText(() => E._TrailText(what));
  document.querySelector(`input[name=trail-mode][value=${
    E._TrailValue(TRAIL_VALUE.markMode) ? "marks" : "stages"}]`).checked = true;
  $("trail-help").textContent = text(TRAIL_TEXT.help);
  $("stage-group").hidden = !E._TrailValue(TRAIL_VALUE.stageGroup);
  $("selected-stage").value = text(TRAIL_TEXT.currentStage);
  $("max-steps").value = text(TRAIL_TEXT.maxSteps);
  $("total-stages").value = text(TRAIL_TEXT.stages);
  for (const id of ["previous-stage", "next-stage"])
    $(id).disabled = !E._TrailValue(TRAIL_VALUE.stageUpDown);
  for (const id of ["fewer-steps", "more-steps"])
    $(id).disabled = !E._TrailValue(TRAIL_VALUE.maxStepsUpDown);
  $("cursor-cell").textContent = text(TRAIL_TEXT.field);
}

function SetUpTrailPage() {
  const field = $("trail-field");
  field.addEventListener("click", (event) => {
    const box = field.getBoundingClientRect();
    const col = Math.floor((event.clientX - box.left) * field.width / box.width / CELL);
    const row = Math.floor((event.clientY - box.top) * field.height / box.height / CELL);
    if (row < 0 || row >= SIZE || col < 0 || col >= SIZE)
      return;
    E._TrailPressCell(row, col);
    ShowTrailPage();
  });
  field.addEventListener("keydown", (event) => {
    if (!WithString(event.key, (name) => E._TrailKey(name)))
      return;
    event.preventDefault();
    ShowTrailPage();
  });
  for (const radio of document.querySelectorAll("input[name=trail-mode]"))
    radio.addEventListener("click", () => {
      E._TrailSetMode(radio.value === "stages" ? 1 : 0);
      ShowTrailPage();
    });
  const actions = [
    // As the window's "Alles Löschen", which asks before unsaved changes go.
    ["clear-trail", () => MayDiscard(DOCUMENT.trail) && E._TrailClear()],
    ["invert-marks", () => E._TrailInvert()],
    ["previous-stage", () => E._TrailUpDown(0, 0)], ["next-stage", () => E._TrailUpDown(0, 1)],
    ["fewer-steps", () => E._TrailUpDown(1, 0)], ["more-steps", () => E._TrailUpDown(1, 1)]];
  for (const [id, action] of actions)
    $(id).addEventListener("click", () => {
      action();
      ShowTrailPage();
    });
}
