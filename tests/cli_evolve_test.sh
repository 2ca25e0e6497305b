#!/bin/sh
# zorbel-cli evolve: same files on one and on eight threads, the fixture's
# documentation, the trace, and the exit codes.
set -u
CLI=$1
FIXTURES=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

for threads in 1 8; do
    mkdir "$WORK/t$threads"
    "$CLI" evolve "$FIXTURES/experiment.trl" --params "$FIXTURES/stage-genomes.par" \
        --docu "$WORK/t$threads" --threads $threads --trace "$WORK/t$threads.csv" \
        --final-genome "$WORK/t$threads.gen" --quiet > "$WORK/t$threads.out" ||
        fail "evolve with $threads threads"
done
diff -r "$WORK/t1" "$WORK/t8" > /dev/null || fail "documentation differs between 1 and 8 threads"
cmp -s "$WORK/t1.csv" "$WORK/t8.csv" || fail "trace differs between 1 and 8 threads"
cmp -s "$WORK/t1.gen" "$WORK/t8.gen" || fail "final genome differs"
diff -r "$FIXTURES/stage-genomes" "$WORK/t1" > /dev/null || fail "documentation differs from the fixture"
[ "$(head -n 1 "$WORK/t1.csv")" = "run,generation,fitness" ] || fail "trace header"
# One line per evaluation: 25 + 5 + 25 generations.
[ "$(wc -l < "$WORK/t1.csv")" -eq 56 ] || fail "trace length"
"$CLI" inspect "$WORK/t1.gen" > /dev/null || fail "final genome unreadable"
grep -q "^Erfolgreiche Läufe: 1 von 3" "$WORK/t1.out" || fail "summary"

"$CLI" evolve > /dev/null 2>&1; [ $? -eq 2 ] || fail "no arguments: exit 2"
"$CLI" evolve "$FIXTURES/experiment.trl" --threads 0 > /dev/null 2>&1
[ $? -eq 2 ] || fail "bad thread count: exit 2"
"$CLI" evolve "$FIXTURES/experiment.trl" --bogus > /dev/null 2>&1
[ $? -eq 2 ] || fail "unknown option: exit 2"
printf '3\r\n' > "$WORK/broken.trl"
"$CLI" evolve "$WORK/broken.trl" > /dev/null 2> "$WORK/err"
[ $? -eq 1 ] || fail "broken trail: exit 1"
grep -q "broken.trl: Zeile" "$WORK/err" || fail "broken trail: message with file and line"
"$CLI" evolve "$FIXTURES/experiment.trl" --docu "$WORK/missing/dir" --quiet \
    > /dev/null 2> "$WORK/err" || fail "missing docu directory: the experiment goes on"
[ "$(grep -c "statistics.txt" "$WORK/err")" -eq 1 ] || fail "missing docu directory: said once"
# A file as the directory, and one no one may write into: the same.
touch "$WORK/plain"
for docu in "$WORK/plain" /proc; do
    "$CLI" evolve "$FIXTURES/experiment.trl" --params "$FIXTURES/stage-genomes.par" \
        --docu "$docu" --quiet > /dev/null 2> "$WORK/err" || fail "docu $docu: the experiment goes on"
    [ "$(grep -c "statistics.txt" "$WORK/err")" -eq 1 ] || fail "docu $docu: said once"
done
# One file blocked: the rest is written as usual.
mkdir -p "$WORK/partial/statistics.txt"
"$CLI" evolve "$FIXTURES/experiment.trl" --params "$FIXTURES/stage-genomes.par" \
    --docu "$WORK/partial" --quiet > /dev/null 2> "$WORK/err" || fail "partial docu: exit"
[ "$(wc -l < "$WORK/err")" -eq 1 ] || fail "partial docu: one line for the one blocked file"
cmp -s "$WORK/partial/evol0003.gen" "$FIXTURES/stage-genomes/evol0003.gen" ||
    fail "partial docu: genome files still written"
echo ok
