#!/bin/sh
# The same genetic algorithm at 200 x 4 on the hard example, written with DEAP
# (bench/deap_ga.py) against zorbel-cli evolve --threads 1, run by turns on
# one core: generations per second of each, the medians of the repeats, and
# how many times faster zorbel-cli is. zorbel-cli's figure counts its whole
# process, start-up included; DEAP's only its generation loop.
#   bench/deap-compare.sh ZORBEL_CLI [CORE] [REPEATS]
set -eu
CLI=$1
CORE=${2:-0}
REPEATS=${3:-5}
HERE=$(cd "$(dirname "$0")" && pwd)
TRAIL=$HERE/../examples/gaps.trl
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# No run of the standard values succeeds on gaps.trl: every run is 200 generations.
RUNS=100
printf '%s  runs\r\n200  generations\r\n4  states\r\n200  population\r\n20  parents\r\n8  mutation\r\n7  seed\r\nRandom  start\r\nNone  docu\r\n' \
    "$RUNS" > "$WORK/standard.par"
. "$HERE/timing.sh"

: > "$WORK/zorbel"
: > "$WORK/deap"
i=0
while [ "$i" -lt "$REPEATS" ]; do
    start=$(now)
    taskset -c "$CORE" "$CLI" evolve "$TRAIL" --params "$WORK/standard.par" --threads 1 \
        --quiet > /dev/null
    echo "$(( ($(now) - start) / 1000 ))" | awk -v g=$((RUNS * 200)) '{ printf "%.0f\n", g * 1e6 / $1 }' \
        >> "$WORK/zorbel"
    taskset -c "$CORE" python3 "$HERE/deap_ga.py" "$TRAIL" 200 >> "$WORK/deap"
    i=$((i + 1))
done
zorbel=$(median < "$WORK/zorbel")
deap=$(median < "$WORK/deap")
echo "$zorbel $deap" | awk '{ printf "deap P=200x4 zorbel_per_s=%.0f deap_per_s=%.1f times=%.0f\n", $1, $2, $1 / $2 }'
