#!/bin/sh
# The shards of a sweep run by GNU parallel, then merged: the whole sweep.
. "$(dirname "$0")/cli_test_setup.sh"
command -v parallel > /dev/null || { echo "SKIP: GNU parallel is not installed"; exit 77; }
TRL="$FIXTURES/experiment.trl"
PAR="$FIXTURES/sweep.par"

parallel --will-cite -j3 "$CLI" sweep "$TRL" --params "$PAR" --seeds 10-16 --jobs 1 \
    --shard {}/3 --out "$WORK/shard{}" ::: 1 2 3 > /dev/null || fail "parallel: a shard failed"
"$CLI" merge "$WORK"/shard* --out "$WORK/merged" > "$WORK/merged.out" || fail "merge"
"$CLI" sweep "$TRL" --params "$PAR" --seeds 10-16 --out "$WORK/whole" > "$WORK/whole.out" ||
    fail "sweep"
cmp -s "$WORK/whole.out" "$WORK/merged.out" || fail "standard output differs"
diff -r "$WORK/whole" "$WORK/merged" > /dev/null || fail "merged directory differs"
echo ok
