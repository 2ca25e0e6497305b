"use strict";
// The genome, rule by rule.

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
