"use strict";
// One experiment in the page's engine under node, as the page's worker runs it:
// prints the milliseconds it took and writes its statistics.txt.
//   node bench/web_experiment.js PAGE_DIR TRAIL PARAMETERS STATISTICS_OUT
const fs = require("fs");
const path = require("path");

const [pageDir, trail, parameters, statisticsOut] = process.argv.slice(2);
const factory = require(path.resolve(pageDir, "engine.js"));
// The engine would fetch its code by URL, which node's fetch cannot for a file.
factory({ wasmBinary: fs.readFileSync(path.join(pageDir, "engine.wasm")) }).then((E) => {
  [trail, null, parameters].forEach((file, kind) => {
    if (file === null)
      return;
    const bytes = fs.readFileSync(file);
    const start = E._malloc(bytes.length);
    E.HEAPU8.set(bytes, start);
    if (!E._LoadDocument(kind, start, bytes.length))
      throw new Error(file + " refused");
    E._free(start);
  });
  const begin = process.hrtime.bigint();
  if (!E._BeginExperiment())
    throw new Error("the parameters cannot run");
  while (E._StepExperiment() !== 2);
  const ms = Number(process.hrtime.bigint() - begin) / 1e6;
  const size = E._StatisticsBytes();
  const start = E._ResultBytes();
  fs.writeFileSync(statisticsOut, E.HEAPU8.subarray(start, start + Math.max(size, 0)));
  console.log(ms.toFixed(1));
});
