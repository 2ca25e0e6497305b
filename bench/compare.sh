#!/bin/sh
# Whole experiments on the hard example with two builds of zorbel-cli, run by
# turns: generations per second on one thread and with the default threads,
# and the CPU time the default takes. Medians of the repeats. With PIN set to
# a core number, the one-thread runs stay on that core.
#   [PIN=5] bench/compare.sh BEFORE_CLI AFTER_CLI [REPEATS]
set -eu
BEFORE=$1
AFTER=$2
REPEATS=${3:-5}
EXAMPLES=$(dirname "$0")/../examples
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# name population parents states generations
sizes="200x4 200 20 4 9999
2000x32 2000 200 32 2000"

. "$(dirname "$0")/timing.sh"

# Prints wall seconds and CPU seconds of one experiment.
run() {
    cli=$1 par=$2 threads=$3
    pin=""
    if [ -n "${PIN:-}" ] && [ "$threads" = "--threads 1" ]; then pin="taskset -c $PIN"; fi
    start=$(date +%s.%N)
    cpu=$( { /usr/bin/time -f "%U %S" $pin "$cli" evolve "$EXAMPLES/gaps.trl" --params "$par" \
        --trace "$WORK/trace.csv" $threads --quiet > /dev/null; } 2>&1 | awk '{ print $1 + $2 }')
    end=$(date +%s.%N)
    echo "$start $end $cpu" | awk '{ printf "%.4f %.3f\n", $2 - $1, $3 }'
}

echo "$sizes" | while read -r name population parents states generations; do
    par="$WORK/$name.par"
    printf '1  runs\r\n%s  generations\r\n%s  states\r\n%s  population\r\n%s  parents\r\n8  mutation\r\n7  seed\r\nRandom  start\r\nNone  docu\r\n' \
        "$generations" "$states" "$population" "$parents" > "$par"
    : > "$WORK/before1" ; : > "$WORK/after1" ; : > "$WORK/afterdefault"
    for r in $(seq "$REPEATS"); do
        run "$BEFORE" "$par" "--threads 1" >> "$WORK/before1"
        run "$AFTER" "$par" "--threads 1" >> "$WORK/after1"
        run "$AFTER" "$par" "" >> "$WORK/afterdefault"
    done
    evaluated=$(($(wc -l < "$WORK/trace.csv") - 1))
    b=$(cut -d' ' -f1 "$WORK/before1" | median)
    a=$(cut -d' ' -f1 "$WORK/after1" | median)
    d=$(cut -d' ' -f1 "$WORK/afterdefault" | median)
    acpu=$(cut -d' ' -f2 "$WORK/after1" | median)
    dcpu=$(cut -d' ' -f2 "$WORK/afterdefault" | median)
    echo "$name $evaluated $b $a $d $acpu $dcpu" | awk '{
        printf "whole P=%s generations=%d before_per_s=%.0f after_per_s=%.0f speedup=%.2f", $1, $2, $2 / $3, $2 / $4, $3 / $4
        printf " default_threads_per_s=%.0f default_vs_one=%.2f cpu_one_s=%.2f cpu_default_s=%.2f\n", $2 / $5, $4 / $5, $6, $7 }'
done
