#!/bin/sh
# zorbel-cli sweep --vary: a study is its settings' evolve runs with hand-written
# parameter files, shards merge into the whole study in any order, a refused
# setting runs nothing, and lists take values and from:to:step ranges.
. "$(dirname "$0")/cli_test_setup.sh"
TRL="$FIXTURES/experiment.trl"
PAR="$FIXTURES/sweep.par"
OUTPUTS="summary.json summary.csv study.svg"
STUDY="--vary mutation=2:8:6 --vary documentation=Statistics,stage_genomes"

# The fixture's parameters with another mutation rate and documentation, as a
# teacher would write them.
params() { # mutation, documentation keyword
    printf '4  runs\n12  generations\n3  states\n30  population\n3  parents\n%s  mutation\n' "$1"
    printf '1  seed\nRandom  start genome\n%s  documentation\n' "$2"
}

# shellcheck disable=SC2086
"$CLI" sweep "$TRL" --params "$PAR" --seeds 3-4 $STUDY --jobs 3 --out "$WORK/whole" \
    > "$WORK/whole.out" || fail "study: exit 0"
for setting in "2 Statistics statistics" "2 StageGenomes stage_genomes" \
    "8 Statistics statistics" "8 StageGenomes stage_genomes"; do
    # shellcheck disable=SC2086
    set -- $setting
    name="mutation=$1,documentation=$3"
    params "$1" "$2" > "$WORK/$1-$2.par"
    "$CLI" inspect "$WORK/$1-$2.par" | cmp -s - "$WORK/whole/$name/parameters.par" ||
        fail "$name: its parameter file"
    for seed in 3 4; do
        single="$WORK/single/$name/seed-000$seed"
        "$CLI" evolve "$TRL" --params "$WORK/$1-$2.par" --seed $seed --docu "$single" \
            --json "$single/result.json" --quiet > /dev/null || fail "evolve $name --seed $seed"
        [ -s "$single/statistics.txt" ] || fail "$name seed $seed: no documentation"
        diff -r "$single" "$WORK/whole/$name/seed-000$seed" > /dev/null ||
            fail "$name seed $seed: not what evolve writes"
    done
done
[ "$(ls "$WORK/whole" | wc -l)" -eq 8 ] || fail "study: four settings and four files"
cmp -s "$WORK/whole/mutation=2,documentation=statistics/seed-0003/statistics.txt" \
    "$WORK/whole/mutation=8,documentation=statistics/seed-0003/statistics.txt" &&
    fail "mutation 2 and 8 ran the same experiment"

python3 - "$WORK/whole" "$WORK/whole.out" << 'EOF' || fail "study: table, CSV, JSON or picture"
import csv, json, sys, xml.etree.ElementTree as xml
whole, out = sys.argv[1:]
names = ["mutation=2,documentation=statistics", "mutation=2,documentation=stage_genomes",
         "mutation=8,documentation=statistics", "mutation=8,documentation=stage_genomes"]
lines = open(out, encoding="utf-8").read().splitlines()
assert lines[0].split()[:3] == ["Einstellung", "Läufe", "Erfolge"], lines[0]
assert [line.split()[0] for line in lines[1:5]] == names, lines
# Efforts of 8 runs are marked, and the mark explained under the table.
assert lines[5] == "* Rechenaufwand unzuverlässig: unter 10 Erfolgen oder 30 Läufen", lines
assert lines[6] == "" and lines[7] == "Über alle 8 Experimente (4 Einstellungen, 32 Läufe):", lines
rows = list(csv.DictReader(open(f"{whole}/summary.csv", newline="")))
assert [(r["mutation"], r["documentation"], r["seed"]) for r in rows] == [
    (m, d, s) for m in ("2", "8") for d in ("statistics", "stage_genomes") for s in ("3", "4")]
summary = json.load(open(f"{whole}/summary.json"))
assert summary["vary"] == [{"name": "mutation", "values": [2, 8]},
                           {"name": "documentation", "values": ["statistics", "stage_genomes"]}]
assert summary["seeds"] == {"first": 3, "last": 4} and summary["runs"] == 32
assert [s["name"] for s in summary["per_setting"]] == names
for row, seed in zip(rows, summary["per_seed"]):
    assert int(row["successful_runs"]) == seed["successful_runs"], (row, seed)
    assert seed["setting"] == {"mutation": int(row["mutation"]),
                               "documentation": row["documentation"]}
for setting in summary["per_setting"]:
    cells = next(l for l in lines if l.startswith(setting["name"] + " ")).split()
    assert cells[1:3] == [str(setting["runs"]), str(setting["successful_runs"])], cells
    effort = setting["effort"]
    assert str(effort["individuals"]) + "*" in cells if effort else "–" in cells, cells
pairs = summary["pairwise"]
assert [(p["a"], p["b"]) for p in pairs] == \
    [(a, b) for i, a in enumerate(names) for b in names[i + 1:]], pairs
best = [s["name"] for s in summary["per_setting"] if s["compared_with_best"] is None]
assert len(best) == 1, best
for setting in summary["per_setting"]:
    if setting["compared_with_best"]:
        pair = next(p for p in pairs if {p["a"], p["b"]} == {setting["name"], best[0]})
        assert pair["p_holm"] == setting["compared_with_best"]["p_holm"], (pair, setting)
per_setting = list(csv.DictReader(open(f"{whole}/settings.csv", newline="")))
for row, setting in zip(per_setting, summary["per_setting"], strict=True):
    assert {"mutation": int(row["mutation"]), "documentation": row["documentation"]} == \
        setting["setting"], (row, setting)
    assert int(row["successful_runs"]) == setting["successful_runs"], (row, setting)
    effort = setting["effort"]
    assert row["effort_individuals"] == (str(effort["individuals"]) if effort else ""), row
    compared = setting["compared_with_best"]
    assert row["p_holm"] == (json.dumps(compared["p_holm"]) if compared else ""), (row, compared)
    curve = list(csv.DictReader(open(f"{whole}/{setting['name']}/effort.csv", newline="")))
    assert min((int(p["individuals"]) for p in curve if p["individuals"]), default=None) == \
        (effort["individuals"] if effort else None), setting["name"]
    xml.parse(f"{whole}/{setting['name']}/effort.svg")
svg = xml.parse(f"{whole}/study.svg").getroot()
texts = [t.text for t in svg.iter("{http://www.w3.org/2000/svg}text")]
assert "Mutationsrate in %" in texts and "Dokumentationsumfang" in texts, texts
assert len([r for r in svg.iter("{http://www.w3.org/2000/svg}rect")
            if r.get("class") == "cell"]) == 4
EOF

# A finished study started again runs nothing and ends the same.
first="$WORK/whole/mutation=8,documentation=stage_genomes/seed-0004/result.json"
inode=$(ls -i "$first" | cut -d' ' -f1)
# shellcheck disable=SC2086
"$CLI" sweep "$TRL" --params "$PAR" --seeds 3-4 $STUDY --out "$WORK/whole" > "$WORK/again.out" ||
    fail "study again"
cmp -s "$WORK/whole.out" "$WORK/again.out" || fail "study again: other output"
[ "$(ls -i "$first" | cut -d' ' -f1)" = "$inode" ] || fail "study again ran a finished seed"

# Shards slice the settings times the seeds: 1/3 holds the first setting.
for k in 1 2 3; do
    # shellcheck disable=SC2086
    "$CLI" sweep "$TRL" --params "$PAR" --seeds 3-4 $STUDY --shard $k/3 --out "$WORK/shard$k" \
        > /dev/null || fail "shard $k/3"
done
[ "$(ls -d "$WORK"/shard1/*/seed-* | wc -l)" -eq 2 ] || fail "shard 1/3: two experiments"
for order in "1 2 3" "3 1 2" "2 3 1"; do
    merged="$WORK/merged-$(echo $order | tr -d ' ')"
    set --
    for k in $order; do set -- "$@" "$WORK/shard$k"; done
    "$CLI" merge "$@" --out "$merged" > "$merged.out" || fail "merge $order"
    same_result "$WORK/whole" "$merged" "merge $order" all
done
"$CLI" merge "$WORK/shard3" "$WORK/shard1" --out "$WORK/gap" > "$WORK/gap.out" 2> "$WORK/err"
[ $? -eq 1 ] || fail "missing shard: exit 1"
printf '%s\n' "zorbel-cli: mutation=2,documentation=stage_genomes: fehlende Saaten: 3–4" \
    "zorbel-cli: mutation=8,documentation=statistics: fehlende Saaten: 3" |
    cmp -s - "$WORK/err" || fail "missing shard: $(cat "$WORK/err")"
[ ! -s "$WORK/gap.out" ] && [ ! -e "$WORK/gap" ] || fail "missing shard: wrote a summary"
"$CLI" sweep "$TRL" --params "$PAR" --seeds 3-4 --vary mutation=2,8 --shard 1/2 \
    --out "$WORK/other" > /dev/null || fail "other study"
"$CLI" merge "$WORK/shard1" "$WORK/other" --out "$WORK/gap" > /dev/null 2> "$WORK/err"
[ $? -eq 1 ] && grep -q "anderen Eingaben" "$WORK/err" || fail "shards of two studies"

# Parents above the population: refused by name before anything runs.
"$CLI" sweep "$TRL" --params "$PAR" --seeds 1-2 --vary parents=3,40 --vary population=30,50 \
    --out "$WORK/refused" > "$WORK/refused.out" 2> "$WORK/err"
[ $? -eq 2 ] || fail "refused setting: exit 2"
[ "$(cat "$WORK/err")" = "zorbel-cli: parents=40,population=30: Anzahl der Eltern für die \
nächste Generation außerhalb 0 .. Populationsgröße" ] || fail "refused setting: $(cat "$WORK/err")"
[ ! -e "$WORK/refused" ] && [ ! -s "$WORK/refused.out" ] || fail "refused setting: ran"

# A step that does not divide the range stops at the last value not past its end.
"$CLI" sweep "$TRL" --params "$PAR" --seeds 1 --vary mutation=1:10:4 --out "$WORK/range" \
    > "$WORK/range.out" || fail "range"
[ "$(cd "$WORK/range" && echo mutation=*)" = "mutation=1 mutation=5 mutation=9" ] ||
    fail "range: $(ls "$WORK/range")"
python3 -c '
import sys, xml.etree.ElementTree as xml
svg = xml.parse(sys.argv[1]).getroot()
bars = [r for r in svg.iter("{http://www.w3.org/2000/svg}rect") if r.get("class") == "rate"]
assert len(bars) == 3, len(bars)
' "$WORK/range/study.svg" || fail "range: the picture of one parameter"
# A list takes one word: the trail after it stays the trail.
"$CLI" sweep --vary states=3:3:1 "$TRL" --params "$PAR" --seeds 1 --out "$WORK/one" \
    > /dev/null || fail "one value"
[ "$(cd "$WORK/one" && echo */)" = "states=3/" ] && [ -d "$WORK/one/states=3/seed-0001" ] ||
    fail "one value: $(ls "$WORK/one")"
"$CLI" sweep "$TRL" --seeds 1 --vary runs=1 --vary states=2 --vary mutation=3 \
    --out "$WORK/three" > /dev/null || fail "three parameters"
[ -s "$WORK/three/summary.csv" ] && [ ! -e "$WORK/three/study.svg" ] ||
    fail "three parameters: no picture"

wrong() { # expected message, arguments...
    expected=$1
    shift
    "$CLI" sweep "$TRL" --seeds 1 --out "$WORK/wrong" "$@" > /dev/null 2> "$WORK/err"
    [ $? -eq 2 ] || fail "$*: exit 2"
    grep -qF "$expected" "$WORK/err" || fail "$*: $(cat "$WORK/err")"
    [ ! -e "$WORK/wrong" ] || fail "$*: ran"
}
wrong "mutation: „1:10:0“: die Schrittweite muss größer als 0 sein" --vary mutation=1:10:0
wrong "„seed“ ist keiner der Parameter" --vary seed=1,2
wrong "states: 40 liegt außerhalb 1 .. 32" --vary states=8,40
wrong "mutation wird zweimal variiert" --vary mutation=2 --vary mutation=4
echo ok
