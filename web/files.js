"use strict";
// Opening and saving the three documents, all or nothing, and the lessons;
// unsaved changes are asked about first, as in the window.

const EXTENSIONS = [".trl", ".gen", ".par"];
// What a download is called before the page opened or saved a file of its kind.
const FIRST_NAMES = ["parcours.trl", "genom.gen", "parameter.par"];

function FileName(kind) {
  return EngineText(() => E._DocumentFileName(kind));
}

// The window's question before unsaved changes are lost; true to go on.
function MayDiscard(kind) {
  return !E._DocumentModified(kind) || confirm(EngineText(() => E._DiscardQuestion(kind)));
}

// The window's note of a file that could not be read.
function NotReadText(name, why) {
  return WithString(name, (file) => WithString(why, (reason) =>
    EngineText(() => E._NotReadText(file, reason))));
}

function TakeFile(kind, name, bytes) {
  const why = LoadBytes(kind, bytes);
  if (why !== null) {
    ShowError(NotReadText(name, why));
    return false;
  }
  WithString(name, (text) => E._NameDocument(kind, text, 0));
  ShowMessage(Fill(T.loaded, name));
  DocumentsChanged();
  return true;
}

function SetUpFiles() {
  for (const input of document.querySelectorAll("input[type=file][data-kind]")) {
    const kind = Number(input.dataset.kind);
    // Asked before the file is chosen, as the window asks before its dialog.
    input.addEventListener("click", (event) => {
      if (!MayDiscard(kind))
        event.preventDefault();
    });
    input.addEventListener("change", async () => {
      const file = input.files[0];
      if (!file)
        return;
      TakeFile(kind, file.name, new Uint8Array(await file.arrayBuffer()));
      input.value = "";
    });
  }
  const saves = [["save-trail", DOCUMENT.trail], ["save-genome", DOCUMENT.genome],
    ["save-parameters", DOCUMENT.parameters]];
  for (const [id, kind] of saves)
    $(id).addEventListener("click", () => {
      const name = FileName(kind) || FIRST_NAMES[kind];
      Download(name, DocumentBytes(kind));
      WithString(name, (text) => E._NameDocument(kind, text, 0));
      DocumentsEdited();
    });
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
      if (!MayDiscard(kind))
        return;
      const bytes = new Uint8Array(await (await fetch("examples/" + name)).arrayBuffer());
      TakeFile(kind, name, bytes);
      $("lessons-menu").open = false;
    });
    $("lessons").appendChild(button);
  }
}

// Every view shows the documents anew; the page shown starts over as the
// window's does after a load: the trail in marks mode, the genome from its
// first state, an experiment anew.
function DocumentsChanged() {
  if (CurrentTab() === "trail")
    E._TrailShow();
  if (CurrentTab() === "genome")
    E._GenomeShow();
  ShowTrailPage();
  ShowParameters();
  ShowGenome();
  if (CurrentTab() === "evolution")
    NewExperiment();
  if (CurrentTab() === "test")
    ResetTest();
  if (CurrentTab() === "self")
    ResetSelf();
  DocumentsEdited();
}
