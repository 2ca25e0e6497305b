#!/bin/sh
# zorbel-cli evolve: outputs that cannot be written, interrupts and kills, as
# the exit status, standard error and the files left show them.
. "$(dirname "$0")/cli_test_setup.sh"
TRAIL="$FIXTURES/experiment.trl"
STAGE="$FIXTURES/experiments/stage-genomes"
evolve() { "$CLI" evolve "$TRAIL" --params "$STAGE/params.par" "$@"; }

# Many runs of the stage-genomes experiment: long enough to stop it midway.
sed 's/^3  Anzahl der Evolutionslaeufe/9999  Anzahl der Evolutionslaeufe/' \
    "$STAGE/params.par" > "$WORK/long.par"
grep -q "^9999 " "$WORK/long.par" || fail "long parameter set"

# Waits until the file has a line, i.e. the first run is over.
await_line() {
    while [ ! -s "$1" ]; do
        kill -0 "$2" 2> /dev/null || fail "the experiment ended before $1 had a line"
        sleep 0.05
    done
}

# Every genome file in the directory reads back.
genomes_whole() {
    for gen in "$1"/evol*.gen; do
        "$CLI" inspect "$gen" > /dev/null 2>&1 || fail "$2: $gen not whole"
    done
}

# Each output into a full disk: the experiment runs to its end, the one
# output is named once, exit 1.
for output in stdout trace final-genome json; do
    docu="$WORK/full-$output"
    case $output in
    stdout) evolve --docu "$docu" > "$FULL" 2> "$WORK/err"; status=$?; named=Standardausgabe ;;
    trace) evolve --docu "$docu" --trace "$FULL" > /dev/null 2> "$WORK/err"; status=$?; named=$FULL ;;
    final-genome) evolve --docu "$docu" --final-genome "$FULL" > /dev/null 2> "$WORK/err"; status=$?; named=$FULL ;;
    json) evolve --docu "$docu" --json "$FULL" > /dev/null 2> "$WORK/err"; status=$?; named=$FULL ;;
    esac
    [ $status -eq 1 ] || fail "$output full: exit 1, not $status"
    [ "$(cat "$WORK/err")" = "zorbel-cli: $named: Datenträger ist voll." ] ||
        fail "$output full: $(cat "$WORK/err")"
    diff -r "$STAGE/expected" "$docu" > /dev/null || fail "$output full: documentation incomplete"
    [ -c "$FULL" ] || fail "$output full: the device was replaced"
done

# A start genome from a file, with parameters that start from random genomes.
"$CLI" inspect "$STAGE/expected/evol0003.gen" > "$WORK/start.gen" || fail "start genome"
evolve --genome "$WORK/start.gen" --docu "$WORK/genome" --quiet > /dev/null 2> "$WORK/err" ||
    fail "unused genome: exit 0"
[ "$(cat "$WORK/err")" = "zorbel-cli: $WORK/start.gen: nicht als Startgenom verwendet, denn das Startgenom der Parameter ist „Zufallswahl“." ] ||
    fail "unused genome: $(cat "$WORK/err")"
sed 's/^Random /Current /' "$STAGE/params.par" > "$WORK/current.par"
"$CLI" evolve "$TRAIL" --params "$WORK/current.par" --genome "$WORK/start.gen" \
    --docu "$WORK/current" --quiet > /dev/null 2> "$WORK/err" || fail "used genome: exit 0"
[ ! -s "$WORK/err" ] || fail "used genome: $(cat "$WORK/err")"

"$CLI" evolve --help | grep -q "^  130  unterbrochen" || fail "usage lists the exit statuses"

# SIGINT and SIGTERM stop at a generation's end: whole lines, whole files, no
# result, exit 130.
for signal in INT TERM; do
    docu="$WORK/stop-$signal"
    "$CLI" evolve "$TRAIL" --params "$WORK/long.par" --docu "$docu" --trace "$docu.csv" \
        --json "$docu.json" --quiet > /dev/null 2> "$WORK/err" &
    pid=$!
    await_line "$docu/statistics.txt" $pid
    kill -$signal $pid
    wait $pid
    status=$?
    [ $status -eq 130 ] || fail "$signal: exit 130, not $status"
    line=$(cat "$WORK/err")
    run=$(echo "$line" | sed -n 's/^zorbel-cli: unterbrochen nach Lauf \([0-9]*\), Generation \([0-9]*\)\.$/\1/p')
    generation=$(echo "$line" | sed -n 's/^zorbel-cli: unterbrochen nach Lauf \([0-9]*\), Generation \([0-9]*\)\.$/\2/p')
    [ -n "$run" ] || fail "$signal: $line"
    # The trace ends with the generation the message names, on a whole line.
    [ "$(tail -c 1 "$docu.csv" | od -An -c | tr -d ' ')" = '\n' ] || fail "$signal: trace cut"
    tail -n 1 "$docu.csv" | grep -q "^$run,$generation,[0-9]*$" || fail "$signal: last trace line"
    [ "$(grep -vc '^[0-9]*,[0-9]*,[0-9]*$' "$docu.csv")" -eq 1 ] || fail "$signal: trace lines"
    # One whole statistics line per finished run.
    [ "$(grep -c "^Evolutionslauf [0-9]* beendet nach .*$(printf '\r')$" "$docu/statistics.txt")" -eq $((run - 1)) ] ||
        fail "$signal: statistics lines"
    genomes_whole "$docu" "$signal"
    [ ! -e "$docu.json" ] || fail "$signal: a result of an unfinished experiment"
done

# Killed at any moment while a re-run replaces the files: each earlier genome
# file is still whole.
for attempt in 1 2 3 4 5; do
    docu="$WORK/kill-$attempt"
    evolve --docu "$docu" --quiet > /dev/null || fail "kill: first run"
    "$CLI" evolve "$TRAIL" --params "$WORK/long.par" --docu "$docu" --quiet > /dev/null &
    pid=$!
    await_line "$docu/statistics.txt" $pid
    sleep "0.$(awk -v seed="$$$attempt" 'BEGIN { srand(seed); printf "%03d", rand() * 300 }')"
    kill -9 $pid
    # Without the shell's note of the kill.
    { wait $pid; } 2> /dev/null
    for name in $(ls "$STAGE/expected" | grep '^evol'); do
        "$CLI" inspect "$docu/$name" > /dev/null 2>&1 || fail "kill $attempt: $name not whole"
    done
done
echo ok
