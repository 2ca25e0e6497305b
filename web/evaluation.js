"use strict";
// The window's Auswertung of the Evolution page's experiment, as its worker
// reports it once the experiment is over: the figures, the effort picture and
// a download of each file the window saves.

let evaluationPicture = null;

function ShowEvaluation(evaluation) {
  $("open-evaluation").disabled = !evaluation;
  if (!evaluation) {
    $("evaluation").close();
    return;
  }
  const body = $("evaluation-figures").tBodies[0];
  body.replaceChildren(...evaluation.rows.map((cells) => {
    const row = document.createElement("tr");
    row.replaceChildren(...cells.map((text, column) => {
      const cell = document.createElement(column === 0 ? "th" : "td");
      cell.textContent = text;
      return cell;
    }));
    return row;
  }));
  $("evaluation-few-runs").textContent = evaluation.fewRuns;
  if (evaluationPicture)
    URL.revokeObjectURL(evaluationPicture);
  evaluationPicture = URL.createObjectURL(new Blob([evaluation.picture], { type: "image/svg+xml" }));
  $("evaluation-picture").src = evaluationPicture;
  $("evaluation-files").replaceChildren(...evaluation.files.map((file) => {
    const button = document.createElement("button");
    button.type = "button";
    button.dataset.file = file.name;
    button.textContent = Fill(T.downloadFile, file.name);
    button.addEventListener("click", () => Download(file.name, file.bytes));
    return button;
  }));
}

function SetUpEvaluation() {
  $("open-evaluation").addEventListener("click", () => $("evaluation").showModal());
  $("close-evaluation").addEventListener("click", () => $("evaluation").close());
}
