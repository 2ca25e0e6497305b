#!/bin/sh
# Files that would hang a reader or take the memory: a FIFO, a link to
# /dev/zero, a file past the limit of its kind; and a result that is not there. Each is refused by name with
# status 1 under a bound on the address space, within seconds, and leaves
# the folder's bytes as they were.
. "$(dirname "$0")/cli_test_setup.sh"
TRL="$FIXTURES/experiment.trl"
PAR="$FIXTURES/sweep.par"
# Far below the 2 GB an unbounded read of /dev/zero took, above what a sweep needs.
MEMORY_KB=262144
# AddressSanitizer reserves far more address space than that: a program built
# with it runs unbounded, and the sanitizer watches its memory instead.
BOUND="ulimit -v $MEMORY_KB"
(eval "$BOUND" && "$CLI" --version) > /dev/null 2>&1 || BOUND=:

"$CLI" sweep "$TRL" --params "$PAR" --seeds 1-2 --out "$WORK/study" > /dev/null || fail "sweep"
"$CLI" evolve "$TRL" --params "$PAR" --final-genome "$WORK/final.gen" --docu "$WORK/docu" --quiet \
    > /dev/null || fail "evolve"
mkfifo "$WORK/fifo" "$WORK/fifo.trl"
ln -s /dev/zero "$WORK/zero"
{ cat "$TRL"; head -c 1048576 /dev/zero | tr '\0' ' '; } > "$WORK/long.trl"

# A folder's names, kinds, sizes and links, and its files' bytes: a FIFO is
# not opened, a file of a gigabyte is known by its size.
snapshot() {
    (cd "$1" && find . -printf '%p %y %s %l\n' | sort &&
        find . -type f -size -10M -exec md5sum {} + | sort)
}

# name|file named|reason|damage (shell, in the copy $S of the study)|command (shell)
while IFS='|' read -r name named reason damage command; do
    S="$WORK/case"
    rm -rf "$S" "$WORK/out"
    cp -a "$WORK/study" "$S"
    eval "$damage" || fail "$name: could not damage"
    snapshot "$S" > "$WORK/before"
    (eval "$BOUND" && eval "timeout 60 $command") > "$WORK/out" 2> "$WORK/err"
    got=$?
    [ $got -eq 1 ] || fail "$name: exit $got, not 1: $(cat "$WORK/err")"
    named=$(eval echo "$named")
    [ "$(cat "$WORK/err")" = "zorbel-cli: $named: $reason" ] || fail "$name: $(cat "$WORK/err")"
    [ ! -s "$WORK/out" ] || fail "$name: printed $(cat "$WORK/out")"
    snapshot "$S" | cmp -s "$WORK/before" - || fail "$name: the folder changed"
done << 'TABLE'
FIFO summary.json|$S/summary.json|keine gewöhnliche Datei.|rm "$S/summary.json" && mkfifo "$S/summary.json"|"$CLI" merge "$S" --out "$WORK/merged"
summary.json to /dev/zero|$S/summary.json|keine gewöhnliche Datei.|ln -sf /dev/zero "$S/summary.json"|"$CLI" merge "$S" --out "$WORK/merged"
1 GB summary.json|$S/summary.json|größer als 512 MiB.|truncate -s 1G "$S/summary.json"|"$CLI" merge "$S" --out "$WORK/merged"
1 GB result.json|$S/seed-0001/result.json|größer als 4 MiB.|truncate -s 1G "$S/seed-0001/result.json"|"$CLI" merge "$S" --out "$WORK/merged"
FIFO trail|$WORK/fifo.trl|keine gewöhnliche Datei.|:|"$CLI" inspect "$WORK/fifo.trl"
trail to /dev/zero, inspect|$WORK/zero.trl|keine gewöhnliche Datei.|ln -sf /dev/zero "$WORK/zero.trl"|"$CLI" inspect "$WORK/zero.trl"
trail to /dev/zero, score|$WORK/zero.trl|keine gewöhnliche Datei.|:|"$CLI" score "$WORK/final.gen" "$WORK/zero.trl"
trail to /dev/zero, sweep|$WORK/zero.trl|keine gewöhnliche Datei.|:|"$CLI" sweep "$WORK/zero.trl" --seeds 1-2 --out "$S"
parameters to /dev/zero|$WORK/zero|keine gewöhnliche Datei.|:|"$CLI" sweep "$TRL" --params "$WORK/zero" --seeds 1-2 --out "$S"
FIFO genome|$WORK/fifo|keine gewöhnliche Datei.|:|"$CLI" evolve "$TRL" --genome "$WORK/fifo" --docu "$WORK/d"
a missing result.json|$S/seed-0002/result.json|kein vollständiges Ergebnis dieser Eingaben.|rm "$S/seed-0002/result.json"|"$CLI" merge "$S" --out "$WORK/merged"
a missing seed folder|$S/seed-0002/result.json|kein vollständiges Ergebnis dieser Eingaben.|rm -r "$S/seed-0002"|"$CLI" merge "$S" --out "$WORK/merged"
a trail past 1 MiB|$WORK/long.trl|größer als 1 MiB.|:|"$CLI" score "$WORK/final.gen" "$WORK/long.trl"
TABLE
echo ok
