#!/usr/bin/env python3
"""One experiment in the page's engine in headless Chromium, as the page runs
it: prints the milliseconds of each repeat, one a line, and writes the last
repeat's statistics.txt. The engine keeps its documentation in memory.

Usage: web_chromium.py PAGE_DIR CHROMIUM TRAIL PARAMETERS STATISTICS_OUT REPEATS
"""
import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests"))
from web_page_test import PageSession  # noqa: E402

# The page's engine module in the page, fed the two files, REPEATS experiments
# timed from their first generation to their end, as bench/web_experiment.js does.
EXPERIMENT = """(async () => {
  if (!window.ZorbelEngine)
    await new Promise((done, failed) => {
      const script = document.createElement("script");
      script.src = "engine.js";
      script.onload = done;
      script.onerror = failed;
      document.head.appendChild(script);
    });
  const E = await ZorbelEngine();
  const load = (kind, list) => {
    const bytes = new Uint8Array(list);
    const start = E._malloc(bytes.length);
    E.HEAPU8.set(bytes, start);
    if (!E._LoadDocument(kind, start, bytes.length))
      throw new Error("refused");
    E._free(start);
  };
  load(0, %(trail)s);
  load(2, %(parameters)s);
  const times = [];
  for (let i = 0; i < %(repeats)d; ++i) {
    const begin = performance.now();
    if (!E._BeginExperiment())
      throw new Error("the parameters cannot run");
    while (E._StepExperiment() !== 2);
    times.push(performance.now() - begin);
  }
  const size = E._StatisticsBytes();
  const start = E._ResultBytes();
  const statistics = Array.from(E.HEAPU8.subarray(start, start + Math.max(size, 0)));
  return { times, statistics };
})()"""


def main():
    page_dir, chromium, trail, parameters, statistics_out, repeats = sys.argv[1:7]

    def text(path):
        with open(path, "rb") as f:
            return json.dumps(list(f.read()))

    with PageSession(page_dir, chromium) as session:
        answer = session.page.evaluate(EXPERIMENT % {
            "trail": text(trail), "parameters": text(parameters), "repeats": int(repeats)})
    with open(statistics_out, "wb") as f:
        f.write(bytes(answer["statistics"]))
    for ms in answer["times"]:
        print(f"{ms:.1f}")


if __name__ == "__main__":
    main()
