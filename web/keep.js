"use strict";
// No work lost in the page: the trail, genome and parameters are kept in the
// browser's storage whenever one changed and come back after a reload or a
// closed tab; leaving with unsaved changes asks first. The status line shows
// the documents as the window's status bar does.

const KEPT = "zorbel-documents";
const KINDS = [DOCUMENT.trail, DOCUMENT.genome, DOCUMENT.parameters];

// Storage holds text: one character per byte.
function BytesAsText(bytes) {
  let text = "";
  for (const byte of bytes)
    text += String.fromCharCode(byte);
  return text;
}

function TextAsBytes(text) {
  return Uint8Array.from(text, (character) => character.charCodeAt(0));
}

// What was last written, so that storage is written only when a document
// changed, not with every event or every report of an experiment.
let lastKept = null;

// A document never opened nor changed is the one a fresh page has: not kept.
function KeepDocuments() {
  const kept = JSON.stringify(KINDS.map((kind) => {
    const name = FileName(kind);
    const modified = E._DocumentModified(kind) === 1;
    return name || modified ? { name, modified, bytes: BytesAsText(DocumentBytes(kind)) } : null;
  }));
  if (kept === lastKept)
    return;
  try {
    localStorage.setItem(KEPT, kept);
    lastKept = kept;
  } catch (error) {
    // Storage full or switched off: the page goes on without it.
  }
}

function DocumentsEdited() {
  KeepDocuments();
  KINDS.forEach((kind, panel) => {
    $("status").children[panel].textContent = EngineText(() => E._StatusText(kind));
  });
}

// Back as they were left; the parameters before the genome, whose number of
// states is the parameters' too.
function RestoreDocuments() {
  let kept = null;
  try {
    kept = JSON.parse(localStorage.getItem(KEPT));
  } catch (error) {
    return;
  }
  if (!Array.isArray(kept))
    return;
  const restored = [];
  for (const kind of [DOCUMENT.trail, DOCUMENT.parameters, DOCUMENT.genome]) {
    const entry = kept[kind];
    if (!entry || LoadBytes(kind, TextAsBytes(entry.bytes)) !== null)
      continue;
    WithString(entry.name, (name) => E._NameDocument(kind, name, entry.modified ? 1 : 0));
    restored.push(EngineText(() => E._DocumentName(kind)));
  }
  if (restored.length > 0)
    ShowMessage(Fill(T.restored, restored.join(", ")));
}

function SetUpKeeping() {
  for (const type of ["click", "change", "input", "keydown"])
    document.addEventListener(type, DocumentsEdited);
  window.addEventListener("pagehide", KeepDocuments);
  window.addEventListener("beforeunload", (event) => {
    KeepDocuments();
    if (KINDS.some((kind) => E._DocumentModified(kind) === 1)) {
      event.preventDefault();
      event.returnValue = "";
    }
  });
  DocumentsEdited();
}
