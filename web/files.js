"use strict";
// Opening and saving the three documents, all or nothing, and the lessons.

const EXTENSIONS = [".trl", ".gen", ".par"];
const fileNames = ["parcours.trl", "genom.gen", "parameter.par"];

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
