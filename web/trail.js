"use strict";
// The trail on the torus: drawn, and edited by mouse and by a cell cursor.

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
