#!/bin/sh
# zorbel-cli sweep and merge against a folder that holds other results: each
# attack is refused with its status and line, and leaves the folder's bytes as
# they were; --replace runs afresh and keeps what the user put there.
. "$(dirname "$0")/cli_test_setup.sh"
EXAMPLES=$3
TRL="$FIXTURES/experiment.trl"
PAR="$FIXTURES/sweep.par"
GAPS="$EXAMPLES/gaps.trl"
sed 's/^5  Mutationsrate/6  Mutationsrate/' "$PAR" > "$WORK/other.par"
cmp -s "$PAR" "$WORK/other.par" && fail "other.par is sweep.par"

# name, status, standard error, folder, command: the folder (or its absence)
# is the same before and after.
attack() {
    name=$1 status=$2 message=$3 folder=$4
    shift 4
    rm -rf "$WORK/before"
    [ ! -e "$folder" ] || cp -a "$folder" "$WORK/before"
    "$@" > /dev/null 2> "$WORK/err"
    got=$?
    [ $got -eq "$status" ] || fail "$name: exit $got, not $status: $(cat "$WORK/err")"
    [ "$(cat "$WORK/err")" = "$message" ] || fail "$name: $(cat "$WORK/err")"
    if [ -e "$WORK/before" ]; then
        diff -r --no-dereference "$WORK/before" "$folder" > /dev/null || fail "$name: the folder changed"
    else
        [ ! -e "$folder" ] || fail "$name: made the folder"
    fi
}

A="$WORK/a"
"$CLI" sweep "$TRL" --params "$PAR" --seeds 1-4 --out "$A" > /dev/null || fail "first sweep"
echo mine > "$A/seed-0001/notes.txt"
mkdir "$A/seed-0001/sub"
echo mine > "$A/seed-0001/sub/keep.txt"
# Interrupted before its summary: only the seeds' results tell.
cp -a "$A" "$WORK/cut"
rm "$WORK/cut/summary.json"
"$CLI" sweep "$TRL" --params "$PAR" --seeds 1-2 --vary mutation=2,8 --out "$WORK/study" > /dev/null ||
    fail "study"
for k in 1 2; do
    "$CLI" sweep "$TRL" --params "$PAR" --seeds 5-8 --shard $k/2 --out "$WORK/shard$k" > /dev/null ||
        fail "shard $k"
done
cp -a "$WORK/shard1" "$WORK/linked"
ln -sf ../../a/seed-0001/notes.txt "$WORK/linked/seed-0005/statistics.txt"
REPLACE="; --replace ersetzt sie."

attack "other parameters" 1 "zorbel-cli: $A: Ergebnisse anderer Eingaben in summary.json (Parameter mutation_rate_percent)$REPLACE" \
    "$A" "$CLI" sweep "$TRL" --params "$WORK/other.par" --seeds 1-4 --out "$A"
attack "other trail" 1 "zorbel-cli: $A: Ergebnisse anderer Eingaben in summary.json (Parcours)$REPLACE" \
    "$A" "$CLI" sweep "$GAPS" --params "$PAR" --seeds 1-4 --out "$A"
attack "other start genome" 1 "zorbel-cli: $A: Ergebnisse anderer Eingaben in summary.json (Startgenom)$REPLACE" \
    "$A" "$CLI" sweep "$TRL" --params "$PAR" --genome "$EXAMPLES/follower.gen" --seeds 1-4 --out "$A"
attack "fewer seeds" 1 "zorbel-cli: $A: Ergebnisse anderer Eingaben in summary.json (Saaten)$REPLACE" \
    "$A" "$CLI" sweep "$TRL" --params "$PAR" --seeds 1-2 --out "$A"
attack "a shard" 1 "zorbel-cli: $A: Ergebnisse anderer Eingaben in summary.json (Abschnitt)$REPLACE" \
    "$A" "$CLI" sweep "$TRL" --params "$PAR" --seeds 1-4 --shard 1/2 --out "$A"
attack "other varied values" 1 "zorbel-cli: $WORK/study: Ergebnisse anderer Eingaben in summary.json (variierte Werte)$REPLACE" \
    "$WORK/study" "$CLI" sweep "$TRL" --params "$PAR" --seeds 1-2 --vary mutation=2,9 --out "$WORK/study"
attack "interrupted, other parameters" 1 "zorbel-cli: $WORK/cut: Ergebnisse anderer Eingaben in seed-0001/result.json (Parameter mutation_rate_percent)$REPLACE" \
    "$WORK/cut" "$CLI" sweep "$TRL" --params "$WORK/other.par" --seeds 1-4 --out "$WORK/cut"
attack "interrupted, other trail" 1 "zorbel-cli: $WORK/cut: Ergebnisse anderer Eingaben in seed-0001/result.json (Parcours)$REPLACE" \
    "$WORK/cut" "$CLI" sweep "$GAPS" --params "$PAR" --seeds 1-4 --out "$WORK/cut"
attack "merge into another study" 1 "zorbel-cli: $A: Ergebnisse anderer Eingaben in summary.json (Saaten)$REPLACE" \
    "$A" "$CLI" merge "$WORK/shard1" "$WORK/shard2" --out "$A"
attack "merge into a shard" 1 "zorbel-cli: $WORK/shard1: Ergebnisse anderer Eingaben in summary.json (Abschnitt)$REPLACE" \
    "$WORK/shard1" "$CLI" merge "$WORK/shard1" "$WORK/shard2" --out "$WORK/shard1"
attack "a linked statistics.txt" 1 "zorbel-cli: $WORK/linked/seed-0005/statistics.txt: keine gewöhnliche Datei." \
    "$WORK/merged-linked" "$CLI" merge "$WORK/linked" "$WORK/shard2" --out "$WORK/merged-linked"
# A summary.json that is a FIFO is refused, not waited for.
cp -a "$A" "$WORK/fifo"
rm "$WORK/fifo/summary.json"
mkfifo "$WORK/fifo/summary.json"
"$CLI" sweep "$TRL" --params "$PAR" --seeds 1-4 --out "$WORK/fifo" > /dev/null 2> "$WORK/err"
[ $? -eq 1 ] || fail "a FIFO summary.json: exit 1"
[ "$(cat "$WORK/err")" = "zorbel-cli: $WORK/fifo: Ergebnisse anderer Eingaben in summary.json (keine gewöhnliche Datei)$REPLACE" ] ||
    fail "a FIFO summary.json: $(cat "$WORK/err")"
[ -p "$WORK/fifo/summary.json" ] && diff -r -x summary.json "$A" "$WORK/fifo" > /dev/null ||
    fail "a FIFO summary.json: the folder changed"
attack "no jobs" 2 "zorbel-cli: --jobs: 0 liegt außerhalb 1 .. 256
Hilfe: zorbel-cli sweep --help" "$WORK/none" "$CLI" sweep "$TRL" --seeds 1-2 --jobs 0 --out "$WORK/none"
attack "100 001 experiments" 2 "zorbel-cli: --vary: 11 Einstellungen × 9091 Saaten sind mehr als 100000 Experimente
Hilfe: zorbel-cli sweep --help" "$WORK/none" "$CLI" sweep "$TRL" --seeds 0-9090 --vary runs=1:11:1 --out "$WORK/none"
# The last of exactly 100 000 experiments runs.
"$CLI" sweep "$TRL" --params "$PAR" --seeds 0-9999 --vary runs=1:10:1 --shard 100000/100000 \
    --out "$WORK/most" > /dev/null || fail "100 000 experiments refused"
[ -e "$WORK/most/runs=10/seed-9999/result.json" ] || fail "100 000 experiments: not the last one"

# A folder that cannot be made is named once, before anything runs; the
# program runs as another user where it runs as root, who may write anyway.
as_user() {
    if [ "$(id -u)" -eq 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups "$@"; else "$@"; fi
}
RO="$WORK/ro"
mkdir -p "$RO/out"
chmod 755 "$WORK" "$RO"
chmod 555 "$RO/out"
attack "a read-only folder" 1 "zorbel-cli: $RO/out/seed-0001: Verzeichnis kann nicht angelegt werden." \
    "$RO/out" as_user "$CLI" sweep "$TRL" --params "$PAR" --seeds 1-4 --out "$RO/out"

# Asked to replace: what a fresh sweep of the new inputs writes, and the
# user's files where they were.
"$CLI" sweep "$TRL" --params "$WORK/other.par" --seeds 1-4 --out "$WORK/fresh" > "$WORK/fresh.out" ||
    fail "fresh sweep"
for folder in "$A" "$WORK/cut"; do
    "$CLI" sweep "$TRL" --params "$WORK/other.par" --seeds 1-4 --out "$folder" --replace \
        > "$folder.out" || fail "$folder: --replace"
    [ "$(cat "$folder/seed-0001/notes.txt")" = mine ] && [ "$(cat "$folder/seed-0001/sub/keep.txt")" = mine ] ||
        fail "$folder: --replace deleted the user's files"
    rm -r "$folder/seed-0001/notes.txt" "$folder/seed-0001/sub"
    same_result "$WORK/fresh" "$folder" "$folder: --replace" all
done
"$CLI" merge "$WORK/shard1" "$WORK/shard2" --out "$A" --replace > /dev/null || fail "merge --replace"
grep -q '"seed": 8' "$A/summary.json" || fail "merge --replace: not the merged summary"

# merge copies the files evolve writes and nothing of a name like theirs.
cp "$WORK/shard1/seed-0005/statistics.txt" "$WORK/shard1/seed-0005/evol0001-old.gen"
"$CLI" merge "$WORK/shard1" "$WORK/shard2" --out "$WORK/merged" > /dev/null || fail "merge"
[ -e "$WORK/merged/seed-0005/statistics.txt" ] && [ ! -e "$WORK/merged/seed-0005/evol0001-old.gen" ] ||
    fail "merge copied a file evolve does not write"

# Missing seeds as runs: two runs stay two.
for k in 1 2 3 4; do
    "$CLI" sweep "$TRL" --params "$PAR" --seeds 1-8 --shard $k/4 --out "$WORK/q$k" > /dev/null ||
        fail "quarter $k"
done
attack "missing seeds" 1 "zorbel-cli: fehlende Saaten: 3–4, 7–8" "$WORK/gaps" \
    "$CLI" merge "$WORK/q1" "$WORK/q3" --out "$WORK/gaps"

# The progress line on a terminal counts the shard's experiments, those
# found before among them; its first line comes before a second one can end.
"$CLI" sweep "$TRL" --params "$PAR" --seeds 1-6 --vary mutation=2,8 --shard 1/3 --out "$WORK/p" \
    > /dev/null || fail "progress: first run"
rm "$WORK/p/mutation=2/seed-0004/result.json"
script -qc "'$CLI' sweep '$TRL' --params '$PAR' --seeds 1-6 --vary mutation=2,8 --shard 1/3 --out '$WORK/p'" \
    /dev/null > "$WORK/progress" 2>&1 || fail "progress: resumed"
first=$(tr '\r' '\n' < "$WORK/progress" | grep -o '^Experimente [0-9]* von [0-9]*' | head -n 1)
[ "$first" = "Experimente 3 von 4" ] || [ "$first" = "Experimente 4 von 4" ] || fail "progress: $first"
echo ok
