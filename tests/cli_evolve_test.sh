#!/bin/sh
# zorbel-cli evolve: same files on one and on eight threads, the fixture's
# documentation, the trace, and the exit codes.
. "$(dirname "$0")/cli_test_setup.sh"

# Every experiment case: its expected documentation, on one thread and on eight.
for case in "$FIXTURES"/experiments/*/; do
    name=$(basename "$case")
    for threads in 1 8; do
        out="$WORK/$name-t$threads"
        mkdir "$out"
        "$CLI" evolve "$FIXTURES/experiment.trl" --params "$case/params.par" \
            --docu "$out" --threads $threads --trace "$out.csv" \
            --final-genome "$out.gen" --quiet > "$out.out" || fail "$name: evolve, $threads threads"
    done
    diff -r "$case/expected" "$WORK/$name-t1" > /dev/null || fail "$name: documentation differs"
    diff -r "$WORK/$name-t1" "$WORK/$name-t8" > /dev/null || fail "$name: 1 and 8 threads differ"
    cmp -s "$WORK/$name-t1.csv" "$WORK/$name-t8.csv" || fail "$name: trace differs on 8 threads"
    cmp -s "$WORK/$name-t1.gen" "$WORK/$name-t8.gen" || fail "$name: final genome differs"
done

# The stage-genomes case in detail.
STAGE="$FIXTURES/experiments/stage-genomes"
cp "$WORK/stage-genomes-t1.csv" "$WORK/t1.csv"
cp "$WORK/stage-genomes-t1.gen" "$WORK/t1.gen"
cp "$WORK/stage-genomes-t1.out" "$WORK/t1.out"
[ "$(head -n 1 "$WORK/t1.csv")" = "run,generation,fitness" ] || fail "trace header"
# One line per evaluation: 25 + 5 + 25 generations.
[ "$(wc -l < "$WORK/t1.csv")" -eq 56 ] || fail "trace length"
"$CLI" inspect "$WORK/t1.gen" > /dev/null || fail "final genome unreadable"
grep -q "^Erfolgreiche Läufe: 1 von 3" "$WORK/t1.out" || fail "summary"

# --seed 123 writes what a parameter file with seed 123 writes, and not what seed 11 writes.
sed 's/^11  Saat/123  Saat/' "$STAGE/params.par" > "$WORK/seed123.par"
grep -q "^123  Saat" "$WORK/seed123.par" || fail "parameter file with seed 123"
for how in file option; do
    params="$WORK/seed123.par"; seed=""
    [ $how = option ] && params="$STAGE/params.par" && seed="--seed 123"
    "$CLI" evolve "$FIXTURES/experiment.trl" --params "$params" $seed --docu "$WORK/seed-$how" \
        --trace "$WORK/seed-$how.csv" --final-genome "$WORK/seed-$how.gen" > "$WORK/seed-$how.out" ||
        fail "seed 123 by $how"
done
diff -r "$WORK/seed-file" "$WORK/seed-option" > /dev/null || fail "--seed: documentation differs"
for ext in csv gen out; do
    cmp -s "$WORK/seed-file.$ext" "$WORK/seed-option.$ext" || fail "--seed: .$ext differs"
done
cmp -s "$WORK/seed-option.csv" "$WORK/stage-genomes-t1.csv" && fail "--seed: the file's seed used"

"$CLI" evolve > /dev/null 2>&1; [ $? -eq 2 ] || fail "no arguments: exit 2"
"$CLI" evolve "$FIXTURES/experiment.trl" --threads 0 > /dev/null 2>&1
[ $? -eq 2 ] || fail "bad thread count: exit 2"
"$CLI" evolve "$FIXTURES/experiment.trl" --bogus > /dev/null 2>&1
[ $? -eq 2 ] || fail "unknown option: exit 2"
printf '3\r\n' > "$WORK/broken.trl"
"$CLI" evolve "$WORK/broken.trl" > /dev/null 2> "$WORK/err"
[ $? -eq 1 ] || fail "broken trail: exit 1"
grep -q "broken.trl: Zeile" "$WORK/err" || fail "broken trail: message with file and line"
# A missing documentation directory is made, with its missing parents.
"$CLI" evolve "$FIXTURES/experiment.trl" --params "$STAGE/params.par" --docu "$WORK/missing/dir" \
    --quiet > /dev/null 2> "$WORK/err" || fail "missing docu directory: exit 0"
[ ! -s "$WORK/err" ] || fail "missing docu directory: nothing on standard error"
diff -r "$STAGE/expected" "$WORK/missing/dir" > /dev/null || fail "missing docu directory: files"
# A file as the directory, and one no one may write into: the experiment goes
# on, each file is named once, and the exit status says so.
touch "$WORK/plain"
for docu in "$WORK/plain" /proc; do
    "$CLI" evolve "$FIXTURES/experiment.trl" --params "$STAGE/params.par" \
        --docu "$docu" > "$WORK/out" 2> "$WORK/err"
    [ $? -eq 1 ] || fail "docu $docu: exit 1"
    grep -q "^Erfolgreiche Läufe: 1 von 3" "$WORK/out" || fail "docu $docu: the experiment goes on"
    [ "$(grep -c "statistics.txt" "$WORK/err")" -eq 1 ] || fail "docu $docu: said once"
    [ "$(wc -l < "$WORK/err")" -eq "$(sort -u "$WORK/err" | wc -l)" ] ||
        fail "docu $docu: each file once"
done
# One file blocked: the rest is written as usual.
mkdir -p "$WORK/partial/statistics.txt"
"$CLI" evolve "$FIXTURES/experiment.trl" --params "$STAGE/params.par" \
    --docu "$WORK/partial" --quiet > /dev/null 2> "$WORK/err"
[ $? -eq 1 ] || fail "partial docu: exit 1"
[ "$(cat "$WORK/err")" = "zorbel-cli: $WORK/partial/statistics.txt: Ziel ist ein Verzeichnis." ] ||
    fail "partial docu: one line for the one blocked file"
cmp -s "$WORK/partial/evol0003.gen" "$STAGE/expected/evol0003.gen" ||
    fail "partial docu: genome files still written"
echo ok
