#!/bin/sh
# One experiment (luck.trl, RUNS runs of luck-ten-runs.par's parameters) in the
# web page's engine against zorbel-cli evolve --threads 1, both writing their
# documentation into memory: the engine into its own in-memory file system,
# zorbel-cli into a folder on tmpfs (/dev/shm, or TMPFS). The engine runs under
# node and, when CHROMIUM names a browser, in headless Chromium as the page
# runs it. Prints the medians of the repeats and each one's share of native
# speed (native time over its time). All must write the same statistics.txt.
# PYTHON is a python3 with websocket-client (Debian's python3-websocket).
#   [CHROMIUM=chromium] bench/web-speed.sh ZORBEL_CLI [PAGE_DIR] [RUNS] [REPEATS]
set -eu
CLI=$1
PAGE=${2:-$(dirname "$0")/../build/web}
RUNS=${3:-100}
REPEATS=${4:-5}
HERE=$(cd "$(dirname "$0")" && pwd)
EXAMPLES=$HERE/../examples
WORK=$(mktemp -d "${TMPFS:-/dev/shm}/zorbel-web-speed.XXXXXX")
trap 'rm -rf "$WORK"' EXIT

sed "1s/^[0-9]*/$RUNS/" "$EXAMPLES/luck-ten-runs.par" > "$WORK/bench.par"
. "$HERE/timing.sh"

: > "$WORK/native"
: > "$WORK/engine"
i=0
while [ "$i" -lt "$REPEATS" ]; do
    rm -rf "$WORK/cli"
    mkdir "$WORK/cli"
    start=$(now)
    "$CLI" evolve "$EXAMPLES/luck.trl" --params "$WORK/bench.par" --docu "$WORK/cli" \
        --threads 1 --quiet > /dev/null
    echo "$(( ($(now) - start) / 1000000 ))" >> "$WORK/native"
    node "$HERE/web_experiment.js" "$PAGE" "$EXAMPLES/luck.trl" "$WORK/bench.par" \
        "$WORK/node-statistics.txt" >> "$WORK/engine"
    i=$((i + 1))
done
cmp -s "$WORK/cli/statistics.txt" "$WORK/node-statistics.txt" ||
    { echo "the engine's statistics.txt differs from zorbel-cli's" >&2; exit 1; }
native=$(median < "$WORK/native")
echo "zorbel-cli evolve --threads 1, documentation on tmpfs: $native ms"
share() { awk -v n="$native" -v e="$2" 'BEGIN { printf "%s: %s ms, %.2f of native speed\n", ARGV[1], e, n / e }' "$1"; }
share "engine under node, documentation in memory" "$(median < "$WORK/engine")"

[ -n "${CHROMIUM:-}" ] || exit 0
"${PYTHON:-/usr/bin/python3}" "$HERE/web_chromium.py" "$PAGE" "$CHROMIUM" "$EXAMPLES/luck.trl" "$WORK/bench.par" \
    "$WORK/chromium-statistics.txt" "$REPEATS" > "$WORK/chromium"
cmp -s "$WORK/cli/statistics.txt" "$WORK/chromium-statistics.txt" ||
    { echo "the page's statistics.txt differs from zorbel-cli's" >&2; exit 1; }
share "engine in headless Chromium, documentation in memory" "$(median < "$WORK/chromium")"
