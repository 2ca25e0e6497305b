"use strict";
// The page "Parameter" over the engine's page: each box's text goes to the
// engine, which takes it or refuses it with the window's reason.

const PARAMETER_COUNT = 7;
const START_GENOME_INDEX = 7;
const DOCU_LEVEL_INDEX = 8;
// The engine's captions, as bridge/Parameters.cpp numbers them.
const CAPTION = { row: 0, startGenome: 1, docuLevel: 2 };
// As many characters as the window's boxes take.
const PARAMETER_LENGTH = 4;

// The text an engine call leaves in the result.
function ParameterResult(call) {
  call();
  return Decode(ResultBytes());
}

// A box marked as the engine says: red, with the reason read with it.
function MarkParameter(i) {
  const input = $("parameter-" + i);
  input.setAttribute("aria-invalid", String(!E._ParameterTaken(i)));
}

function EnterParameter(i, text) {
  const bytes = new TextEncoder().encode(text);
  const start = E._malloc(Math.max(1, bytes.length));
  E.HEAPU8.set(bytes, start);
  E._ParameterEnter(i, start, bytes.length);
  E._free(start);
  MarkParameter(i);
}

function SetUpParameters() {
  const rows = $("parameter-rows");
  for (let i = 0; i < PARAMETER_COUNT; ++i) {
    const row = document.createElement("p");
    const label = document.createElement("label");
    label.htmlFor = "parameter-" + i;
    label.textContent = ParameterResult(() => E._ParameterCaption(CAPTION.row, i));
    const input = document.createElement("input");
    input.type = "text";
    input.inputMode = "numeric";
    input.maxLength = PARAMETER_LENGTH;
    input.id = "parameter-" + i;
    input.setAttribute("aria-describedby", "parameter-range-" + i);
    const range = document.createElement("span");
    range.id = "parameter-range-" + i;
    range.className = "range";
    // As the window checks: at every change of the text.
    input.addEventListener("input", () => EnterParameter(i, input.value));
    row.append(label, " ", input, " ", range);
    rows.appendChild(row);
  }
  for (const radio of document.querySelectorAll("input[name=start-genome]")) {
    radio.nextElementSibling.textContent =
      ParameterResult(() => E._ParameterCaption(CAPTION.startGenome, Number(radio.value)));
    radio.addEventListener("change", () => E._ParameterStartGenome(Number(radio.value)));
  }
  const docu = $("docu-level");
  for (let level = 0, count = E._DocuLevelCount(); level < count; ++level)
    docu.add(new Option(ParameterResult(() => E._ParameterCaption(CAPTION.docuLevel, level)),
      String(level)));
  docu.addEventListener("change", () => E._ParameterDocuLevel(Number(docu.value)));
  $("standard-values").addEventListener("click", () => {
    E._StandardParameters();
    ShowParameters();
  });
}

// Every box shows the parameters' value again, as when the window's page is shown.
function ShowParameters() {
  E._ParametersShow();
  for (let i = 0; i < PARAMETER_COUNT; ++i) {
    $("parameter-" + i).value = ParameterResult(() => E._ParameterText(i));
    MarkParameter(i);
    $("parameter-range-" + i).textContent = ParameterResult(() => E._ParameterRange(i));
  }
  for (const radio of document.querySelectorAll("input[name=start-genome]"))
    radio.checked = Number(radio.value) === E._ParameterValue(START_GENOME_INDEX);
  $("docu-level").value = String(E._ParameterValue(DOCU_LEVEL_INDEX));
}
