"use strict";
// What every part of the page shares: the engine of this thread, its
// buffers, the words, messages, downloads and the tabs.

const DOCUMENT = { trail: 0, genome: 1, parameters: 2 };
// The window's arrows for straight on, left, back and right.
const TURN_ARROWS = ["↑", "←", "↓", "→"];

let E = null;
const $ = (id) => document.getElementById(id);

function ResultBytes() {
  const start = E._ResultBytes();
  return E.HEAPU8.slice(start, start + E._ResultSize());
}

function Decode(bytes) {
  return new TextDecoder("utf-8").decode(bytes);
}

// The text an engine call leaves in the result.
function EngineText(call) {
  call();
  return Decode(ResultBytes());
}

// An engine call over a text, such as a key's name.
function WithString(text, call) {
  const bytes = new TextEncoder().encode(text);
  const pointer = E._malloc(bytes.length + 1);
  E.HEAPU8.set(bytes, pointer);
  E.HEAPU8[pointer + bytes.length] = 0;
  try {
    return call(pointer);
  } finally {
    E._free(pointer);
  }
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

// A worker's own engine, writing its texts in the page's language.
function EngineWorker() {
  const worker = new Worker("worker.js");
  worker.postMessage({ type: "language", english: PageLanguage() === "en" });
  return worker;
}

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

// The field fits the height below the header and the tabs, which grow and
// shrink with the window, the zoom and the messages.
function FitFields() {
  const place = () => document.documentElement.style.setProperty("--field-top",
    `${document.querySelector("main").getBoundingClientRect().top + scrollY}px`);
  new ResizeObserver(place).observe(document.querySelector("header"));
  addEventListener("resize", place);
  place();
}

// A message beside what it is about: where names the element beside it, the
// header's line for the files by default.
function ShowError(text, where = "error") {
  $("message").textContent = "";
  $(where).textContent = text;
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
  if (previous && previous.id === "tab-evolution")
    worker.postMessage({ type: "mode", mode: "halt" });
  const shown = {
    trail: () => { E._TrailShow(); ShowTrailPage(); }, parameters: ShowParameters,
    evolution: NewExperiment, test: ShowTest,
    genome: () => { E._GenomeShow(); ShowGenome(); }, self: ResetSelf };
  TestPageShown([...document.querySelectorAll("[role=tab]")].indexOf(tab));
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
