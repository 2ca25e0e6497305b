#!/bin/sh
# One experiment (luck.trl, RUNS runs of luck-ten-runs.par's parameters) in the
# web page's engine under node against zorbel-cli evolve --threads 1: the
# median of the repeats, the engine's time alone and node's whole process, and
# the native time over each. Both must write the same statistics.txt.
#   bench/web-speed.sh ZORBEL_CLI [PAGE_DIR] [RUNS] [REPEATS]
set -eu
CLI=$1
PAGE=${2:-$(dirname "$0")/../build/web}
RUNS=${3:-100}
REPEATS=${4:-5}
HERE=$(cd "$(dirname "$0")" && pwd)
EXAMPLES=$HERE/../examples
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

sed "1s/^[0-9]*/$RUNS/" "$EXAMPLES/luck-ten-runs.par" > "$WORK/bench.par"
. "$HERE/timing.sh"

mkdir "$WORK/cli"
: > "$WORK/native"
: > "$WORK/engine"
: > "$WORK/node"
i=0
while [ "$i" -lt "$REPEATS" ]; do
    start=$(now)
    (cd "$WORK/cli" && "$CLI" evolve "$EXAMPLES/luck.trl" --params "$WORK/bench.par" \
        --threads 1 --quiet > /dev/null)
    echo "$(( ($(now) - start) / 1000000 ))" >> "$WORK/native"
    start=$(now)
    node "$HERE/web_experiment.js" "$PAGE" "$EXAMPLES/luck.trl" "$WORK/bench.par" \
        "$WORK/web-statistics.txt" >> "$WORK/engine"
    echo "$(( ($(now) - start) / 1000000 ))" >> "$WORK/node"
    i=$((i + 1))
done
cmp -s "$WORK/cli/statistics.txt" "$WORK/web-statistics.txt" ||
    { echo "the engine's statistics.txt differs from zorbel-cli's" >&2; exit 1; }

native=$(median < "$WORK/native")
engine=$(median < "$WORK/engine")
node=$(median < "$WORK/node")
echo "zorbel-cli evolve --threads 1: $native ms"
echo "web engine (node), experiment: $engine ms, whole process: $node ms"
awk -v n="$native" -v e="$engine" -v p="$node" \
    'BEGIN { printf "speed over native: %.2fx (experiment), %.2fx (whole process)\n", n / e, n / p }'
