#!/bin/sh
# zorbel-cli sweep and merge: a sweep is its seeds' evolve runs, shards merge
# into the whole sweep in any order, gaps and doubles are named, and a killed
# sweep started again ends as an uninterrupted one.
. "$(dirname "$0")/cli_test_setup.sh"
EXAMPLES=$3
TRL="$FIXTURES/experiment.trl"
PAR="$FIXTURES/sweep.par"
OUTPUTS="summary.json summary.csv effort.svg effort.csv"

"$CLI" sweep "$TRL" --params "$PAR" --seeds 3-6 --jobs 3 --out "$WORK/whole" > "$WORK/whole.out" ||
    fail "sweep: exit 0"
for seed in 3 4 5 6; do
    single="$WORK/single/seed-000$seed"
    "$CLI" evolve "$TRL" --params "$PAR" --seed $seed --docu "$single" --json "$single/result.json" \
        --quiet > /dev/null || fail "evolve --seed $seed"
    [ -s "$single/statistics.txt" ] || fail "seed $seed: no documentation"
    diff -r "$single" "$WORK/whole/seed-000$seed" > /dev/null || fail "seed $seed: not what evolve writes"
done
cmp -s "$WORK/whole/seed-0003/statistics.txt" "$WORK/whole/seed-0004/statistics.txt" &&
    fail "seeds 3 and 4 ran the same experiment"
grep -q '"seed": 6' "$WORK/whole/summary.json" || fail "summary.json: no entry for seed 6"
[ "$(wc -l < "$WORK/whole/summary.csv")" -eq 5 ] || fail "summary.csv: a row per seed"
grep -q "^Über alle 4 Saaten (16 Läufe):" "$WORK/whole.out" || fail "summary over all seeds"

# The experiments run on threads of the sweep itself: no program is started
# and no process made beside them. (The leak checker of a sanitizer build
# cannot run under a tracer.)
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
    strace -f -e trace=process -o "$WORK/strace.log" "$CLI" sweep "$TRL" --params "$PAR" --seeds 3-6 \
    --jobs 3 --out "$WORK/traced" > "$WORK/traced.out" || fail "traced sweep"
same_result "$WORK/whole" "$WORK/traced" "traced sweep" all
[ "$(grep -c 'execve(' "$WORK/strace.log")" -eq 1 ] || fail "sweep started a program"
grep -E '(clone3?|v?fork)\(' "$WORK/strace.log" | grep -v CLONE_THREAD > "$WORK/children" &&
    fail "sweep made a child process: $(head -n 1 "$WORK/children")"
[ "$(grep -c 'CLONE_THREAD' "$WORK/strace.log")" -ge 3 ] || fail "sweep ran no threads"

# One job at a time prints and writes the same.
"$CLI" sweep "$TRL" --params "$PAR" --seeds 3-6 --jobs 1 --out "$WORK/one" > "$WORK/one.out" ||
    fail "sweep --jobs 1"
same_result "$WORK/whole" "$WORK/one" "one job"

for k in 1 2 3; do
    "$CLI" sweep "$TRL" --params "$PAR" --seeds 3-6 --shard $k/3 --out "$WORK/shard$k" \
        > /dev/null || fail "shard $k/3"
done
for order in "1 2 3" "3 1 2" "2 3 1"; do
    merged="$WORK/merged-$(echo $order | tr -d ' ')"
    set --
    for k in $order; do set -- "$@" "$WORK/shard$k"; done
    "$CLI" merge "$@" --out "$merged" > "$merged.out" || fail "merge $order"
    same_result "$WORK/whole" "$merged" "merge $order" all
done

# Shard 2 of 3 holds seed 4 alone.
"$CLI" merge "$WORK/shard1" "$WORK/shard3" --out "$WORK/gap" > "$WORK/gap.out" 2> "$WORK/err"
[ $? -eq 1 ] || fail "missing shard: exit 1"
[ "$(cat "$WORK/err")" = "zorbel-cli: fehlende Saaten: 4" ] || fail "missing shard: $(cat "$WORK/err")"
[ ! -s "$WORK/gap.out" ] && [ ! -e "$WORK/gap/summary.json" ] || fail "missing shard: wrote a summary"
"$CLI" merge "$WORK/shard1" "$WORK/shard2" "$WORK/shard3" "$WORK/shard2" --out "$WORK/gap" \
    > /dev/null 2> "$WORK/err"
[ $? -eq 1 ] || fail "doubled shard: exit 1"
[ "$(cat "$WORK/err")" = "zorbel-cli: doppelte Saaten: 4" ] || fail "doubled shard: $(cat "$WORK/err")"

# Killed as a whole (its process group) while its workers run, then started again.
SLOW="$FIXTURES/sweep-slow.par"
GAPS="$EXAMPLES/gaps.trl"
"$CLI" sweep "$GAPS" --params "$SLOW" --seeds 1-8 --out "$WORK/clean" > "$WORK/clean.out" ||
    fail "slow sweep"
# The last seed's statistics.txt a FIFO that nobody reads: its experiment waits
# at its start until it is read, so the sweep cannot end before the signal,
# however fast its threads run.
hold_last_seed() {
    mkdir -p "$1/seed-0008"
    mkfifo "$1/seed-0008/statistics.txt"
}
hold_last_seed "$WORK/killed"
setsid "$CLI" sweep "$GAPS" --params "$SLOW" --seeds 1-8 --jobs 2 --out "$WORK/killed" \
    > /dev/null 2>&1 &
pid=$!
until ls "$WORK"/killed/seed-*/result.json > /dev/null 2>&1; do
    kill -0 $pid 2> /dev/null || fail "killed sweep ended before its first seed"
    sleep 0.02
done
kill -9 -$pid
wait $pid 2> /dev/null
done_before=$(ls "$WORK"/killed/seed-*/result.json | wc -l)
[ "$done_before" -lt 8 ] || fail "killed sweep had finished"
rm "$WORK/killed/seed-0008/statistics.txt"
first=$(ls "$WORK"/killed/seed-*/result.json | head -n 1)
inode=$(ls -i "$first" | cut -d' ' -f1)
"$CLI" sweep "$GAPS" --params "$SLOW" --seeds 1-8 --jobs 2 --out "$WORK/killed" \
    > "$WORK/killed.out" || fail "restarted sweep"
same_result "$WORK/clean" "$WORK/killed" "restarted sweep"
diff -r "$WORK/clean" "$WORK/killed" > /dev/null || fail "restarted sweep: seed directories differ"
[ "$(ls -i "$first" | cut -d' ' -f1)" = "$inode" ] || fail "restarted sweep ran a finished seed again"

# Interrupted (SIGINT or SIGTERM): every experiment ends at its next generation,
# status 130, and the same call completes it as an uninterrupted sweep.
for signal in INT TERM; do
    hold_last_seed "$WORK/stopped-$signal"
    "$CLI" sweep "$GAPS" --params "$SLOW" --seeds 1-8 --jobs 2 --out "$WORK/stopped-$signal" \
        > /dev/null 2> "$WORK/stopped.err" &
    pid=$!
    until ls "$WORK"/stopped-$signal/seed-*/result.json > /dev/null 2>&1; do
        kill -0 $pid 2> /dev/null || fail "$signal: sweep ended before its first seed"
        sleep 0.02
    done
    kill -$signal $pid
    # Opened for reading (and writing, so that this waits for no writer), the
    # held experiment starts, if it was taken, and ends at its next generation.
    exec 3<> "$WORK/stopped-$signal/seed-0008/statistics.txt"
    wait $pid
    [ $? -eq 130 ] || fail "$signal: exit 130"
    grep -q "^zorbel-cli: unterbrochen; derselbe Aufruf setzt den Sweep fort.$" "$WORK/stopped.err" ||
        fail "$signal: $(cat "$WORK/stopped.err")"
    [ ! -e "$WORK/stopped-$signal/summary.json" ] || fail "$signal: wrote a summary"
    exec 3<&-
    rm "$WORK/stopped-$signal/seed-0008/statistics.txt"
    "$CLI" sweep "$GAPS" --params "$SLOW" --seeds 1-8 --jobs 2 --out "$WORK/stopped-$signal" \
        > /dev/null || fail "$signal: restarted sweep"
    diff -r "$WORK/clean" "$WORK/stopped-$signal" > /dev/null ||
        fail "$signal: restarted sweep differs from an uninterrupted one"
done

"$CLI" sweep "$TRL" --seeds 5-4 > /dev/null 2>&1
[ $? -eq 2 ] || fail "empty seed range: exit 2"
"$CLI" sweep "$TRL" --seeds 1-2 --shard 4/3 > /dev/null 2>&1
[ $? -eq 2 ] || fail "shard past the count: exit 2"
echo ok
