#!/bin/sh
# zorbel-cli sweep --genome: each experiment starts from the genome as evolve
# --genome does, and a sweep from another genome, or none, is other inputs.
. "$(dirname "$0")/cli_test_setup.sh"
EXAMPLES=$3
TRL="$FIXTURES/experiment.trl"
GEN="$EXAMPLES/follower.gen"
sed 's/^Random /Current /' "$FIXTURES/sweep.par" > "$WORK/current.par"
sha() { sha256sum "$1" | cut -d' ' -f1; }

# Each seed is what evolve writes from the same genome, its result naming it.
"$CLI" sweep "$TRL" --params "$WORK/current.par" --genome "$GEN" --seeds 3-4 --out "$WORK/g" \
    > "$WORK/g.out" || fail "sweep --genome: exit 0"
for seed in 3 4; do
    single="$WORK/single/seed-000$seed"
    "$CLI" evolve "$TRL" --params "$WORK/current.par" --genome "$GEN" --seed $seed \
        --docu "$single" --json "$single/result.json" --quiet > /dev/null ||
        fail "evolve --genome --seed $seed"
    diff -r "$single" "$WORK/g/seed-000$seed" > /dev/null || fail "seed $seed: not what evolve writes"
done
grep -q "\"sha256\": \"$(sha "$GEN")\"" "$WORK/g/seed-0003/result.json" ||
    fail "result names no genome"
"$CLI" sweep "$TRL" --params "$WORK/current.par" --seeds 3-4 --out "$WORK/none" > /dev/null ||
    fail "sweep without genome"
cmp -s "$WORK/g/seed-0003/statistics.txt" "$WORK/none/seed-0003/statistics.txt" &&
    fail "the genome changed nothing"

# Another genome, or none, in the same directory is refused, and with
# --replace runs every seed again. The other genome is the one seed 3's
# documentation holds.
cp "$(ls "$WORK/g/seed-0003/"*.gen | head -n 1)" "$WORK/other.gen"
cmp -s "$WORK/other.gen" "$GEN" && fail "the other genome is the same"
"$CLI" sweep "$TRL" --params "$WORK/current.par" --genome "$WORK/other.gen" --seeds 3-4 \
    --out "$WORK/g" > /dev/null 2> "$WORK/err" && fail "another genome: not refused"
grep -q "Startgenom" "$WORK/err" || fail "another genome: $(cat "$WORK/err")"
"$CLI" sweep "$TRL" --params "$WORK/current.par" --genome "$WORK/other.gen" --seeds 3-4 \
    --out "$WORK/g" --replace > /dev/null || fail "sweep from another genome"
grep -q "\"sha256\": \"$(sha "$WORK/other.gen")\"" "$WORK/g/seed-0004/result.json" ||
    fail "another genome: seed 4 not run again"
grep -q "\"sha256\": \"$(sha "$WORK/other.gen")\"" "$WORK/g/summary.json" ||
    fail "summary.json names the other genome"
"$CLI" sweep "$TRL" --params "$WORK/current.par" --seeds 3-4 --out "$WORK/g" --replace \
    > /dev/null || fail "sweep without genome in its directory"
diff -r "$WORK/none" "$WORK/g" > /dev/null || fail "without genome: not the sweep without one"

# Shards of different genomes do not merge.
"$CLI" sweep "$TRL" --params "$WORK/current.par" --genome "$GEN" --seeds 3-4 --shard 1/2 \
    --out "$WORK/s1" > /dev/null || fail "shard 1/2"
"$CLI" sweep "$TRL" --params "$WORK/current.par" --genome "$WORK/other.gen" --seeds 3-4 \
    --shard 2/2 --out "$WORK/s2" > /dev/null || fail "shard 2/2"
"$CLI" merge "$WORK/s1" "$WORK/s2" --out "$WORK/m" > /dev/null 2> "$WORK/err"
[ $? -eq 1 ] || fail "shards of two genomes: exit 1"
grep -q "ein Sweep mit anderen Eingaben" "$WORK/err" || fail "shards of two genomes: $(cat "$WORK/err")"

# In a study the settings that start from the current genome start from this one.
"$CLI" sweep "$TRL" --params "$FIXTURES/sweep.par" --genome "$GEN" --seeds 3-3 \
    --vary start-genome=current,random --out "$WORK/study" > /dev/null || fail "study --genome"
setting="$WORK/study/start-genome=current"
"$CLI" evolve "$TRL" --params "$setting/parameters.par" --genome "$GEN" --seed 3 \
    --docu "$WORK/current" --json "$WORK/current/result.json" --quiet > /dev/null 2>&1 ||
    fail "evolve of the current setting"
diff -r "$WORK/current" "$setting/seed-0003" > /dev/null || fail "current setting: not what evolve writes"
