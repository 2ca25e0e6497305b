"use strict";
// The page "Genom" over the engine's: four states at a time, a rule cursor
// for the keyboard on the one Tab stop of the rules' grid, and clicks on a
// rule's arrow or number, as in the window.

// What the engine's page holds, as bridge/Genome.cpp numbers it.
const GENOME_VALUE = { scrollMax: 0, topState: 1, states: 2, rows: 3, cursor: 4 };
const GENOME_ROWS = 4;
const VIEWS = 8;

function GenomeText(what, n) {
  return EngineText(() => E._GenomeText(what, n));
}

function ShowGenome() {
  const table = $("genome-table");
  const cursor = E._GenomeValue(GENOME_VALUE.cursor);
  table.replaceChildren();
  const head = table.createTHead().insertRow();
  const corner = document.createElement("th");
  corner.textContent = `${T.state} \\ ${T.view}`;
  head.appendChild(corner);
  for (let view = 0; view < VIEWS; ++view) {
    const th = document.createElement("th");
    th.scope = "col";
    th.textContent = view;
    head.appendChild(th);
  }
  const body = table.createTBody();
  for (let row = 0; row < GENOME_ROWS; ++row) {
    const line = body.insertRow();
    const th = document.createElement("th");
    th.scope = "row";
    th.textContent = GenomeText(1, row + 1);
    line.appendChild(th);
    for (let view = 0; view < VIEWS; ++view) {
      const n = row * VIEWS + view + 1;
      const turn = E._GenomeCellTurn(n);
      const cell = line.insertCell();
      cell.id = `rule-${n}`;
      cell.classList.toggle("cursor", n === cursor);
      if (turn < 0) {
        cell.classList.add("blank");
        continue;
      }
      const arrow = document.createElement("span");
      arrow.className = "turn";
      arrow.textContent = TURN_ARROWS[turn] ?? "";
      arrow.addEventListener("click", () => EditGenome(() => E._GenomeTurn(n)));
      const next = document.createElement("span");
      next.className = "next";
      next.textContent = GenomeText(0, n);
      next.addEventListener("click", () => EditGenome(() => E._GenomeNextState(n)));
      cell.append(arrow, next);
    }
  }
  table.setAttribute("aria-activedescendant", `rule-${cursor}`);
  table.setAttribute("aria-label", GenomeText(2, 0));
  const top = $("genome-top");
  top.max = E._GenomeValue(GENOME_VALUE.scrollMax);
  top.value = E._GenomeValue(GENOME_VALUE.topState);
  $("genome-states").value = E._GenomeValue(GENOME_VALUE.states);
}

function EditGenome(action) {
  action();
  ShowGenome();
}

function SetUpGenome() {
  const table = $("genome-table");
  table.addEventListener("keydown", (event) => {
    if (!WithString(event.key, (name) => E._GenomeGridKey(name)))
      return;
    event.preventDefault();
    event.stopPropagation();
    ShowGenome();
  });
  // Keys the page's other controls leave: Page Up and Page Down move the view.
  $("page-genome").addEventListener("keydown", (event) => {
    if (event.target.tagName === "INPUT" || event.defaultPrevented)
      return;
    if (WithString(event.key, (name) => E._GenomePageKey(name))) {
      event.preventDefault();
      ShowGenome();
    }
  });
  $("genome-top").addEventListener("input", () =>
    EditGenome(() => E._GenomeTopState(Number($("genome-top").value))));
  $("genome-states").addEventListener("change", () => {
    const states = Number($("genome-states").value);
    EditGenome(() => Number.isInteger(states) && E._GenomeNumStates(states));
  });
  $("genome-zero").addEventListener("click", () => EditGenome(() => E._GenomeZero()));
  $("genome-random").addEventListener("click", () => EditGenome(() => E._GenomeRandom()));
}
