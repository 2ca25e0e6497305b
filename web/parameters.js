"use strict";
// The nine parameters, with the ranges the window gives them.

const PARAMETER_COUNT = 7;
const PARAM_POPULATION = 3;
const PARAM_PARENTS = 4;
const START_GENOME_INDEX = 7;
const DOCU_LEVEL_INDEX = 8;

function SetUpParameters() {
  const rows = $("parameter-rows");
  for (let i = 0; i < PARAMETER_COUNT; ++i) {
    const row = document.createElement("p");
    const label = document.createElement("label");
    label.htmlFor = "parameter-" + i;
    label.textContent = T.captions[i];
    const input = document.createElement("input");
    input.type = "number";
    input.id = "parameter-" + i;
    input.setAttribute("aria-describedby", "parameter-range-" + i);
    const range = document.createElement("span");
    range.id = "parameter-range-" + i;
    range.className = "range";
    input.addEventListener("change", () => {
      const value = Number(input.value);
      if (Number.isInteger(value))
        E._SetParameterValue(i, value);
      ShowParameters();
    });
    row.append(label, " ", input, " ", range);
    rows.appendChild(row);
  }
  for (const radio of document.querySelectorAll("input[name=start-genome]"))
    radio.addEventListener("change", () => E._SetParameterValue(START_GENOME_INDEX, Number(radio.value)));
  const docu = $("docu-level");
  T.docuLevels.forEach((caption, level) => docu.add(new Option(caption, String(level))));
  docu.addEventListener("change", () => E._SetParameterValue(DOCU_LEVEL_INDEX, Number(docu.value)));
  $("standard-values").addEventListener("click", () => {
    E._StandardParameters();
    ShowParameters();
  });
}

function ShowParameters() {
  for (let i = 0; i < PARAMETER_COUNT; ++i) {
    $("parameter-" + i).value = E._ParameterValue(i);
    // As the window words the ranges: the population and the parents bound each other.
    const low = i === PARAM_POPULATION ? T.parents : E._ParameterMin(i);
    const high = i === PARAM_PARENTS ? T.population : E._ParameterMax(i);
    $("parameter-range-" + i).textContent = Fill(T.validValue, low, high);
  }
  for (const radio of document.querySelectorAll("input[name=start-genome]"))
    radio.checked = Number(radio.value) === E._ParameterValue(START_GENOME_INDEX);
  $("docu-level").value = String(E._ParameterValue(DOCU_LEVEL_INDEX));
}
