#!/bin/sh
# zorbel-cli evolve --checkpoint, --resume and --start-population: an
# experiment interrupted or killed and resumed, as often as it happens,
# writes what it writes uninterrupted; a resume from other inputs is refused.
. "$(dirname "$0")/cli_test_setup.sh"
EXAMPLES=$3
TRAIL="$EXAMPLES/gaps.trl"
# Runs that take a second or so together: long enough to stop them midway.
printf '%s\n' '4  runs' '3000  generations' '6  states' '1500  population' \
    '150  parents' '4  mutation' '11  seed' 'Random  start' 'StageGenomes  docu' > "$WORK/long.par"
# In a subshell of its own, which it becomes, so that signals reach it.
evolve() { # directory, arguments...
    dir=$1
    shift
    exec "$CLI" evolve "$TRAIL" --params "$WORK/long.par" --docu "$dir" --trace "$dir/trace.csv" \
        --final-genome "$dir/final.gen" --json "$dir/result.json" "$@" > "$dir.out"
}
# The same directory and standard output as the uninterrupted experiment;
# a save that kill -9 cut short leaves its temporary file beside its target.
same() { # directory, what
    diff -r -x '*.tmp??????' "$WORK/whole" "$1" > "$WORK/diff" || fail "$2: the files differ: $(head -c 300 "$WORK/diff")"
    cmp -s "$WORK/whole.out" "$1.out" || fail "$2: standard output differs"
}
mkdir "$WORK/whole"
(evolve "$WORK/whole" --threads 1) || fail "whole experiment"
[ -s "$WORK/whole/evol0012.gen" ] || fail "the experiment has no stage genomes"

# Waits until the experiment has written the file.
await_file() { # file, pid
    while [ ! -s "$1" ] && kill -0 "$2" 2> /dev/null; do sleep 0.02; done
}

# Interrupted again and again, on 8 threads after the first stop, each time
# later, so that a slow build ends too.
mkdir "$WORK/int"
(evolve "$WORK/int" --threads 1 --checkpoint "$WORK/int.pop" --checkpoint-every 100) 2> /dev/null &
pid=$!
await_file "$WORK/int.pop" $pid
kill -INT $pid 2> /dev/null
wait $pid
status=$?
stops=0
delay=0.1
while [ $status -eq 130 ] && [ $stops -lt 20 ]; do
    stops=$((stops + 1))
    grep -q '^zorbel-population 1' "$WORK/int.pop" || fail "interrupt $stops: no population file"
    (evolve "$WORK/int" --threads 8 --resume "$WORK/int.pop" --checkpoint "$WORK/int.pop") 2> /dev/null &
    pid=$!
    sleep $delay
    delay=$(echo "$delay" | awk '{ print $1 * 1.5 }')
    kill -INT $pid 2> /dev/null
    wait $pid
    status=$?
done
[ $status -eq 0 ] || fail "interrupted: exit $status"
same "$WORK/int" "interrupted $stops times"

# Killed once the first file every 50 generations is there, then resumed.
mkdir "$WORK/kill"
(evolve "$WORK/kill" --checkpoint "$WORK/kill.pop" --checkpoint-every 50) &
pid=$!
await_file "$WORK/kill.pop" $pid
kill -KILL $pid 2> /dev/null
# Without the shell's note of the kill.
{ wait $pid; } 2> /dev/null
(evolve "$WORK/kill" --resume "$WORK/kill.pop" --checkpoint "$WORK/kill.pop") ||
    fail "resumed after kill -9"
same "$WORK/kill" "killed"
# The last file is the experiment's end; resumed from it, it writes its end again.
grep -q '^stand 4 [0-9]* 12 1' "$WORK/kill.pop" || fail "the last file is not the end"
(evolve "$WORK/kill" --resume "$WORK/kill.pop") || fail "resumed at the end"
same "$WORK/kill" "resumed at the end"

# Other inputs than the file's are refused, naming the input.
POP="$WORK/kill.pop"
refused() { # expected standard error, arguments...
    expected=$1
    shift
    "$CLI" evolve "$@" --resume "$POP" > /dev/null 2> "$WORK/err" && fail "accepted: $*"
    [ "$(cat "$WORK/err")" = "$expected" ] || fail "$*: $(cat "$WORK/err")"
}
refused "zorbel-cli: $EXAMPLES/luck.trl: nicht der Parcours von $POP." \
    "$EXAMPLES/luck.trl" --params "$WORK/long.par"
refused "zorbel-cli: --seed: nicht die Parameter von $POP." \
    "$TRAIL" --params "$WORK/long.par" --seed 12
refused "zorbel-cli: --params: nicht die Parameter von $POP." "$TRAIL"
sed 's/^4  mutation/5  mutation/' "$WORK/long.par" > "$WORK/other.par"
refused "zorbel-cli: $WORK/other.par: nicht die Parameter von $POP." \
    "$TRAIL" --params "$WORK/other.par"
refused "zorbel-cli: --mark-rule-usage: nicht die Regelmarkierung von $POP." \
    "$TRAIL" --params "$WORK/long.par" --mark-rule-usage
refused "zorbel-cli: $WORK/missing.csv: kürzer als beim Sichern der Population." \
    "$TRAIL" --params "$WORK/long.par" --trace "$WORK/missing.csv"
sed '3s/^startgenom ./startgenom x/' "$WORK/kill.pop" > "$WORK/damaged.pop"
POP="$WORK/damaged.pop"
refused "zorbel-cli: $POP: Zeile 3: keine gültige Prüfsumme." "$TRAIL" --params "$WORK/long.par"

# A population file that cannot be written is named; the experiment still ends.
mkdir "$WORK/fullcp"
(evolve "$WORK/fullcp" --checkpoint "$FULL") 2> "$WORK/err"
[ $? -eq 1 ] || fail "full checkpoint: exit 1"
[ "$(cat "$WORK/err")" = "zorbel-cli: $FULL: Datenträger ist voll." ] ||
    fail "full checkpoint: $(cat "$WORK/err")"
same "$WORK/fullcp" "full checkpoint"

# A sweep killed while its experiments keep their population files, then
# started again: the partly done ones go on, the folder is the uninterrupted one's.
sweep() { # directory, arguments...
    dir=$1
    shift
    exec "$CLI" sweep "$TRAIL" --params "$WORK/long.par" --seeds 1-4 --jobs 2 --out "$dir" "$@" \
        > "$dir.out"
}
(sweep "$WORK/sweep") || fail "whole sweep"
(sweep "$WORK/sweep-kill" --checkpoint-every 50) 2> /dev/null &
pid=$!
await_file "$WORK/sweep-kill/seed-0001/population.pop" $pid
kill -KILL $pid 2> /dev/null
{ wait $pid; } 2> /dev/null
(sweep "$WORK/sweep-kill" --checkpoint-every 50) || fail "sweep restarted after kill -9"
diff -r "$WORK/sweep" "$WORK/sweep-kill" > "$WORK/diff" ||
    fail "sweep killed: the folders differ: $(head -c 300 "$WORK/diff")"
cmp -s "$WORK/sweep.out" "$WORK/sweep-kill.out" || fail "sweep killed: standard output differs"

# The frozen population moved to another trail: every run starts from it.
moved() { # directory, arguments...
    dir=$1
    shift
    mkdir -p "$dir"
    exec "$CLI" evolve "$EXAMPLES/luck.trl" --start-population "$WORK/kill.pop" --docu "$dir" \
        --json "$dir/result.json" "$@" > "$dir.out"
}
(moved "$WORK/moved") || fail "moved population"
grep -q "^Startpopulation: $WORK/kill.pop (1500 Individuen, 6 Zustände)" "$WORK/moved.out" ||
    fail "moved: the output does not name the population"
sha=$(sha256sum "$WORK/kill.pop" | cut -d' ' -f1)
grep -A2 "\"start_population\"" "$WORK/moved/result.json" | grep -q "\"sha256\": \"$sha\"" ||
    fail "moved: the JSON does not name it"
grep -q '"population_size": 1500' "$WORK/moved/result.json" || fail "moved: population size"
# Stopped and resumed with the same start population, it is the same experiment.
(moved "$WORK/moved-stop" --checkpoint "$WORK/moved.pop" --checkpoint-every 20) 2> /dev/null &
pid=$!
await_file "$WORK/moved.pop" $pid
kill -INT $pid 2> /dev/null
wait $pid
if [ $? -eq 130 ]; then
    (moved "$WORK/moved-stop" --resume "$WORK/moved.pop") || fail "moved: resumed"
fi
diff -r "$WORK/moved" "$WORK/moved-stop" > /dev/null || fail "moved: stopped and resumed differs"
exit 0
