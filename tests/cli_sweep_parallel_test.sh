#!/bin/sh
# The shards of a sweep and of a parameter study run by GNU parallel, then
# merged: the whole sweep and the whole study.
. "$(dirname "$0")/cli_test_setup.sh"
command -v parallel > /dev/null || { echo "SKIP: GNU parallel is not installed"; exit 77; }
TRL="$FIXTURES/experiment.trl"
PAR="$FIXTURES/sweep.par"

parallel --will-cite -j3 "$CLI" sweep "$TRL" --params "$PAR" --seeds 10-16 --jobs 1 \
    --shard {}/3 --out "$WORK/shard{}" ::: 1 2 3 > /dev/null || fail "parallel: a shard failed"
"$CLI" merge "$WORK"/shard* --out "$WORK/merged" > "$WORK/merged.out" || fail "merge"
"$CLI" sweep "$TRL" --params "$PAR" --seeds 10-16 --out "$WORK/whole" > "$WORK/whole.out" ||
    fail "sweep"
same_result "$WORK/whole" "$WORK/merged" "merged sweep" all

STUDY="--vary mutation=2,8 --vary population=20:40:20"
# shellcheck disable=SC2086
parallel --will-cite -j3 "$CLI" sweep "$TRL" --params "$PAR" --seeds 10-11 $STUDY --jobs 1 \
    --shard {}/3 --out "$WORK/study{}" ::: 1 2 3 > /dev/null || fail "parallel: a study's shard failed"
"$CLI" merge "$WORK"/study* --out "$WORK/study-merged" > "$WORK/study-merged.out" ||
    fail "merge the study"
# shellcheck disable=SC2086
"$CLI" sweep "$TRL" --params "$PAR" --seeds 10-11 $STUDY --out "$WORK/study-whole" \
    > "$WORK/study-whole.out" || fail "study"
same_result "$WORK/study-whole" "$WORK/study-merged" "merged study" all
echo ok
