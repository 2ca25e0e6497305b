#!/bin/sh
# What the README promises of each lesson, checked with zorbel-cli so that a change
# to an example (or to the engine) cannot silently take its lesson away.
# Usage: examples_lessons_test.sh ZORBEL_CLI EXAMPLES_DIR
. "$(dirname "$0")/cli_test_setup.sh"
EX=$FIXTURES
# "Erfolgreiche Läufe: S von R" -> "S R"
successes() { sed -n 's/^Erfolgreiche Läufe: \([0-9]*\) von \([0-9]*\).*/\1 \2/p' "$1"; }

# luck: with ten runs of the standard values some runs succeed and some fail.
"$CLI" evolve "$EX/luck.trl" --params "$EX/luck-ten-runs.par" --docu "$WORK" --quiet \
    > "$WORK/luck.out" || fail "luck: evolve"
set -- $(successes "$WORK/luck.out")
[ "${2:-}" = 10 ] || fail "luck: not ten runs"
[ "$1" -gt 0 ] && [ "$1" -lt 10 ] || fail "luck: $1 of 10 succeed, not a mix"

# climb: the standard values solve it, but only after tens of generations, and the
# best fitness climbs through many values on the way.
"$CLI" evolve "$EX/climb.trl" --docu "$WORK" --trace "$WORK/climb.csv" --quiet \
    > "$WORK/climb.out" || fail "climb: evolve"
[ "$(successes "$WORK/climb.out")" = "1 1" ] || fail "climb: not solved"
generations=$(tail -n 1 "$WORK/climb.csv" | cut -d, -f2)
[ "$generations" -ge 20 ] || fail "climb: solved in generation $generations, too soon to watch"
steps=$(tail -n +2 "$WORK/climb.csv" | cut -d, -f3 | sort -un | wc -l)
[ "$steps" -ge 6 ] || fail "climb: the best fitness takes only $steps values"

# follower: it solves the trail it was written for and fails on the serpentine.
"$CLI" score "$EX/follower.gen" "$EX/dashes.trl" "$EX/serpentine.trl" > "$WORK/score.out" ||
    fail "follower: score"
grep -q "dashes.trl: Etappen 20 von 20," "$WORK/score.out" || fail "follower should solve dashes"
grep -q "serpentine.trl: Etappen 14 von 38," "$WORK/score.out" ||
    fail "follower should stop at stage 14 of the serpentine"
# follower as start genome: from it, climb needs clearly fewer generations than from
# random genomes, over the seeds 1 to 20 (a run that fails counts its 200).
sed 's/^Current  Startgenom/Random  Startgenom/' "$EX/climb-from-current.par" \
    > "$WORK/climb-random.par"
generations() {
    total=0
    for seed in $(seq 1 20); do
        line=$("$CLI" evolve "$EX/climb.trl" --params "$1" --genome "$EX/follower.gen" \
            --seed "$seed" --docu "$WORK" --quiet) || fail "climb from $1: evolve"
        total=$((total + $(echo "$line" | sed -n 's/^Generationen je Lauf: //p')))
    done
    echo "$total"
}
from_follower=$(generations "$EX/climb-from-current.par")
from_random=$(generations "$WORK/climb-random.par")
[ $((4 * from_follower)) -lt $((3 * from_random)) ] ||
    fail "climb: $from_follower generations from the follower, $from_random from random genomes"
# Umweltwechsel: a population frozen after climb.trl is solved, moved to
# luck.trl (the same trail changed), needs fewer than half the generations
# that random genomes need there, over the seeds 1 to 20 (a run that fails
# counts its 200).
moved=0
fresh=0
for seed in $(seq 1 20); do
    "$CLI" evolve "$EX/climb.trl" --seed "$seed" --docu "$WORK" --quiet \
        --checkpoint "$WORK/climb.pop" > /dev/null || fail "Umweltwechsel: evolve on climb"
    line=$("$CLI" evolve "$EX/luck.trl" --start-population "$WORK/climb.pop" --seed "$seed" \
        --docu "$WORK" --quiet) || fail "Umweltwechsel: evolve from the frozen population"
    moved=$((moved + $(echo "$line" | sed -n 's/^Generationen je Lauf: //p')))
    line=$("$CLI" evolve "$EX/luck.trl" --seed "$seed" --docu "$WORK" --quiet) ||
        fail "Umweltwechsel: evolve from random genomes"
    fresh=$((fresh + $(echo "$line" | sed -n 's/^Generationen je Lauf: //p')))
done
[ $((2 * moved)) -lt "$fresh" ] ||
    fail "Umweltwechsel: $moved generations from the frozen population, $fresh from random genomes"
echo "lessons: ok"
