#!/bin/sh
# zorbel-cli evolve --json: the figures, every run and the inputs, read back
# with a JSON parser; the same bytes wherever the experiment ran.
. "$(dirname "$0")/cli_test_setup.sh"
VERSION=$3
STAGE="$FIXTURES/experiments/stage-genomes"

"$CLI" evolve "$FIXTURES/experiment.trl" --params "$STAGE/params.par" --docu "$WORK/a" \
    --json "$WORK/a.json" --threads 1 > "$WORK/a.out" || fail "evolve --json"
# Elsewhere, on eight threads, the trail given by another path: the same file.
mkdir "$WORK/elsewhere"
cp "$FIXTURES/experiment.trl" "$WORK/elsewhere/"
(cd "$WORK/elsewhere" && "$CLI" evolve experiment.trl --params "$STAGE/params.par" --docu b \
    --json ../b.json --threads 8 --quiet > /dev/null) || fail "evolve --json elsewhere"
cmp -s "$WORK/a.json" "$WORK/b.json" || fail "results differ by directory or threads"

python3 - "$WORK/a.json" "$WORK/a.out" "$VERSION" \
    "$(sha256sum "$FIXTURES/experiment.trl" | cut -d' ' -f1)" << 'EOF' || fail "JSON content"
import json, sys
path, out, version, sha = sys.argv[1:]
result = json.load(open(path))
summary = open(out, encoding="utf-8").read().splitlines()
def check(what, ok):
    if not ok:
        sys.exit(f"{what}: {json.dumps(result)}")
check("keys", set(result) == {"runs", "successful_runs", "success_rate", "success_rate_wilson95",
      "generations_of_successes", "effort", "repeated_runs", "runs_past_period",
      "population_size", "max_generations", "per_run", "seed", "parameters", "trail", "version"})
line = next(l for l in summary if l.startswith("Generationen je Lauf:"))
generations = [int(g) for g in line.split(":")[1].split()]
check("per_run", [r["generations"] for r in result["per_run"]] == generations)
check("per_run fields", all(set(r) == {"generations", "succeeded", "start_state", "draws_before"}
                            for r in result["per_run"]))
check("successes", [r["succeeded"] for r in result["per_run"]] == [False, True, False])
check("counts", (result["runs"], result["successful_runs"]) == (3, 1))
check("summary", "Erfolgreiche Läufe: 1 von 3" in summary)
low, high = result["success_rate_wilson95"]
check("rate", result["success_rate"] == 1 / 3 and low < 1 / 3 < high)
# M = 30, i = 5, P = 1/3: R = ceil(ln 0.01 / ln(2/3)) = 12 runs.
# Wilson at 1 of 3 is 0.0615 ... 0.7923: R = 3 and 73 runs at i = 5.
check("effort", result["effort"] == {"individuals": 30 * 5 * 12, "generation": 5,
                                     "interval95": [30 * 5 * 3, 30 * 5 * 73], "few_runs": True})
check("spread", result["generations_of_successes"] == {"min": 5, "median": 5, "max": 5})
check("seed", result["seed"] == 11 == result["parameters"]["random_seed"])
check("parameters", result["parameters"] == {"evol_runs": 3, "max_generations": 25,
      "ant_states": 3, "population_size": 30, "parents": 3, "mutation_rate_percent": 5,
      "random_seed": 11, "start_genome": "random", "docu_level": "stage_genomes"})
check("trail", result["trail"] == {"file": "experiment.trl", "sha256": sha})
check("version", result["version"] == version)
EOF

# --seed is the seed the result names; a file name that is not UTF-8 still gives JSON.
odd=$(printf 'k\344fer.trl')
cp "$FIXTURES/experiment.trl" "$WORK/$odd"
"$CLI" evolve "$WORK/$odd" --params "$STAGE/params.par" --seed 123 --docu "$WORK/c" \
    --json "$WORK/c.json" --quiet > /dev/null || fail "evolve --seed --json"
python3 -c '
import json, sys
r = json.load(open(sys.argv[1]))
assert r["seed"] == 123 == r["parameters"]["random_seed"], r["seed"]
assert r["trail"]["file"] == "k\ufffdfer.trl", r["trail"]["file"]
' "$WORK/c.json" || fail "seed 123 or the odd file name"

# A result that cannot be saved is named, and the rest is written.
"$CLI" evolve "$FIXTURES/experiment.trl" --params "$STAGE/params.par" --docu "$WORK/d" \
    --json "$WORK/none/d.json" --quiet > "$WORK/d.out" 2> "$WORK/err"
[ $? -eq 1 ] || fail "unsaved result: exit 1"
grep -q "^zorbel-cli: $WORK/none/d.json: " "$WORK/err" || fail "unsaved result: $(cat "$WORK/err")"
grep -q "^Erfolgreiche Läufe: 1 von 3" "$WORK/d.out" || fail "unsaved result: summary"
# Without a parameter file the genome keeps its states, and the result names
# the states that ran: those of the genomes evolved.
{
    printf '6\r\n'
    for state in 1 2 3 4 5 6; do printf '1,05 |0,00 |3,02 |0,04 |2,01 |0,00 |0,00 |1,03 |\r\n'; done
} > "$WORK/six.gen"
"$CLI" evolve "$FIXTURES/experiment.trl" --genome "$WORK/six.gen" --docu "$WORK/six" \
    --json "$WORK/six.json" --final-genome "$WORK/six-final.gen" --quiet > /dev/null 2>&1 ||
    fail "evolve --genome six.gen"
[ "$(head -n 1 "$WORK/six-final.gen" | tr -d '\r')" = 6 ] || fail "six states: evolved $(head -n 1 "$WORK/six-final.gen")"
grep -q '"ant_states": 6,' "$WORK/six.json" || fail "six states: $(grep ant_states "$WORK/six.json")"
echo ok
