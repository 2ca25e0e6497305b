"use strict";
// The walks: "Test" under the genome, "Selber Ameise" steered by the user
// over the engine's page.

// The ant as bridge/Walk.cpp numbers what it says of it.
const WALK = { row: 0, col: 1, heading: 2, state: 3, view: 4 };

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

// What the engine's page "Test" shows, as bridge/Test.cpp numbers it.
const TEST_TEXT = { stage: 0, stepsNow: 1, maxSteps: 2, reached: 3, ruleNumber: 4, nextTurn: 5,
  nextState: 6 };

function TestText(what) {
  E._TestText(what);
  return Decode(ResultBytes());
}

function ShowTest() {
  DrawAnt($("test-field"));
  $("test-heading").value = T.headings[E._WalkInfo(WALK.heading)];
  $("test-state").value = E._WalkInfo(WALK.state);
  $("test-view").value = E._WalkInfo(WALK.view);
  $("test-rule").value = TestText(TEST_TEXT.ruleNumber);
  $("test-turn").value = TestText(TEST_TEXT.nextTurn);
  $("test-next-state").value = TestText(TEST_TEXT.nextState);
  $("test-stage").value = TestText(TEST_TEXT.stage);
  $("test-steps").value = TestText(TEST_TEXT.stepsNow);
  $("test-steps").classList.toggle("over", E._TestOverBudget() === 1);
  $("test-allowed").value = TestText(TEST_TEXT.maxSteps);
  $("test-reached").value = TestText(TEST_TEXT.reached);
}

let testTimer = null;

// The timer ticks while the engine's run goes on.
function FollowTestRun() {
  const running = E._TestRunning() === 1;
  if (running && testTimer === null) {
    testTimer = setInterval(TickTest, E._TestRunInterval());
  } else if (!running && testTimer !== null) {
    clearInterval(testTimer);
    testTimer = null;
  }
  $("test-run").setAttribute("aria-pressed", String(running));
}

// Every tab shown tells the engine, which decides what becomes of a run.
function TestPageShown(index) {
  E._TestPageShown(index);
  FollowTestRun();
}

function ResetTest() {
  E._TestReset();
  ShowTest();
}

function TickTest() {
  E._TestTick();
  FollowTestRun();
  ShowTest();
}

function SetUpTest() {
  $("test-back").addEventListener("click", () => {
    E._TestShow();
    FollowTestRun();
    ShowTest();
  });
  $("test-step").addEventListener("click", () => {
    E._TestPressStep();
    FollowTestRun();
    ShowTest();
  });
  $("test-run").addEventListener("click", () => {
    E._TestPressRun();
    FollowTestRun();
  });
}

// What the engine's page "Selber Ameise" holds, as bridge/Self.cpp numbers it.
const SELF_VALUE = { heading: 0, view: 1, overBudget: 2 };

function ShowSelf() {
  DrawAnt($("self-field"));
  $("self-heading").value = T.headings[E._SelfValue(SELF_VALUE.heading)];
  $("self-view").value = E._SelfValue(SELF_VALUE.view);
  const ids = ["self-stage", "self-steps", "self-allowed"];
  ids.forEach((id, what) => { $(id).value = EngineText(() => E._SelfText(what)); });
  $("self-steps").classList.toggle("over", E._SelfValue(SELF_VALUE.overBudget) === 1);
}

function ResetSelf() {
  E._SelfShow();
  ShowSelf();
}

function SetUpSelf() {
  const turns = $("self-turns");
  TURN_ARROWS.forEach((arrow, turn) => {
    const button = document.createElement("button");
    button.type = "button";
    button.textContent = arrow + " " + EngineText(() => E._SelfTurnText(turn));
    button.addEventListener("click", () => {
      E._SelfMove(turn);
      ShowSelf();
    });
    turns.appendChild(button);
  });
  // As the window's: the arrow keys steer while the page is shown, wherever
  // the focus is, but in a box that takes them itself.
  document.addEventListener("keydown", (event) => {
    if (CurrentTab() !== "self" || event.target.tagName === "INPUT" && event.target.type !== "checkbox")
      return;
    if (!WithString(event.key, (name) => E._SelfKey(name)))
      return;
    event.preventDefault();
    event.stopPropagation();
    ShowSelf();
  }, true);
  $("self-back").addEventListener("click", ResetSelf);
  $("self-visible").addEventListener("change", () => {
    $("self-field").style.visibility = $("self-visible").checked ? "visible" : "hidden";
  });
}
