#!/bin/sh
# What merge and a restarted sweep read beside a summary: damaged and hostile
# shards and results are refused, naming the file, with nothing written; a
# trail whose name is not UTF-8 sweeps and merges as any other.
. "$(dirname "$0")/cli_test_setup.sh"
TRL="$FIXTURES/experiment.trl"
PAR="$FIXTURES/sweep.par"

for k in 1 2; do
    "$CLI" sweep "$TRL" --params "$PAR" --seeds 1-4 --shard $k/2 --out "$WORK/shard$k" \
        > /dev/null || fail "shard $k/2"
done
"$CLI" sweep "$TRL" --params "$PAR" --seeds 1-4 --out "$WORK/whole" > "$WORK/whole.out" ||
    fail "whole sweep"
# The results of other parameters: one value differs.
sed 's/^5 /6 /' "$PAR" > "$WORK/other.par"
"$CLI" sweep "$TRL" --params "$WORK/other.par" --seeds 1-2 --out "$WORK/other" > "$WORK/other.out" ||
    fail "sweep of other parameters"

deep() { # levels: an array in an array ... that deep
    head -c "$1" /dev/zero | tr '\0' '['
    head -c "$1" /dev/zero | tr '\0' ']'
}
# In the shard's copy $S (seeds 1 and 2): restart says whether a restarted
# sweep refuses it too (it runs again what is missing or of other inputs).
# name|restart|file named (in $S)|damage (shell)
while IFS='|' read -r name restart named damage; do
    S="$WORK/case-$name"
    cp -R "$WORK/shard1" "$S"
    eval "$damage" || fail "$name: could not damage"
    cp -R "$S" "$WORK/before"
    "$CLI" merge "$S" "$WORK/shard2" --out "$WORK/merged-$name" > "$WORK/out" 2> "$WORK/err"
    [ $? -eq 1 ] || fail "$name: merge: exit 1"
    grep -q "^zorbel-cli: $S/$named: " "$WORK/err" || fail "$name: merge: $(cat "$WORK/err")"
    [ ! -s "$WORK/out" ] && [ ! -e "$WORK/merged-$name" ] || fail "$name: merge wrote"
    if [ "$restart" = yes ]; then
        "$CLI" sweep "$TRL" --params "$PAR" --seeds 1-4 --shard 1/2 --out "$S" > "$WORK/out" \
            2> "$WORK/err"
        [ $? -eq 1 ] || fail "$name: restart: exit 1"
        grep -q "^zorbel-cli: $S/$named: " "$WORK/err" || fail "$name: restart: $(cat "$WORK/err")"
        [ ! -s "$WORK/out" ] || fail "$name: restart printed"
    fi
    diff -r --no-dereference "$WORK/before" "$S" > /dev/null || fail "$name: the shard was changed"
    rm -rf "$WORK/before"
done << 'TABLE'
stale|no|seed-0001/result.json|cp "$WORK/other/seed-0001/result.json" "$S/seed-0001/"
missing|no|seed-0002/result.json|rm -r "$S/seed-0002"
plain-file|yes|seed-0001|rm -r "$S/seed-0001" && echo x > "$S/seed-0001"
dangling-link|yes|seed-0001|rm -r "$S/seed-0001" && ln -s nowhere "$S/seed-0001"
result-link|yes|seed-0001/result.json|mv "$S/seed-0001/result.json" "$S/r" && ln -s ../r "$S/seed-0001/result.json"
empty-result|yes|seed-0001/result.json|: > "$S/seed-0001/result.json"
cut-result|yes|seed-0001/result.json|head -c 300 "$WORK/shard1/seed-0001/result.json" > "$S/seed-0001/result.json"
other-seed|no|seed-0001/result.json|cp "$S/seed-0002/result.json" "$S/seed-0001/"
deep-result|yes|seed-0001/result.json|deep 1000000 > "$S/seed-0001/result.json"
key-twice|yes|seed-0001/result.json|sed -i 's/^{/{"seed": 9,/' "$S/seed-0001/result.json"
huge-generations|yes|seed-0001/result.json|sed -i '0,/"generations": [0-9]*/s//"generations": 1e23/' "$S/seed-0001/result.json"
fraction|yes|seed-0001/result.json|sed -i '0,/"generations": [0-9]*/s//"generations": 11.5/' "$S/seed-0001/result.json"
start-state|yes|seed-0001/result.json|sed -i '0,/"start_state": [0-9]*/s//"start_state": 4294967296/' "$S/seed-0001/result.json"
summary-differs|no|seed-0001/result.json|sed -e 's/"mutation_rate_percent": 6/"mutation_rate_percent": 5/' -e 's/"last": 2/"last": 4/' -e 's/"count": 1/"count": 2/' "$WORK/other/summary.json" > "$S/summary.json"
deep-summary|no|summary.json|deep 150000 > "$S/summary.json"
summary-key-twice|no|summary.json|sed -i 's/^{/{"version": "0",/' "$S/summary.json"
negative-generations|no|summary.json|sed -i '0,/"generations": [0-9]*/s//"generations": -3/' "$S/summary.json"
zero-generations|no|summary.json|sed -i '0,/"generations": [0-9]*/s//"generations": 0/' "$S/summary.json"
past-limit|no|summary.json|sed -i '0,/"generations": [0-9]*/s//"generations": 13/' "$S/summary.json"
huge-int|no|summary.json|sed -i '0,/"generations": [0-9]*/s//"generations": 2147483648/' "$S/summary.json"
negative-state|no|summary.json|sed -i '0,/"start_state": [0-9]*/s//"start_state": -1/' "$S/summary.json"
population|no|summary.json|sed -i 's/"population_size": 30/"population_size": 0/' "$S/summary.json"
shard-index|no|summary.json|sed -i 's/"index": 1/"index": 0/' "$S/summary.json"
seeds-past|no|summary.json|sed -i 's/"last": 4/"last": 10000/' "$S/summary.json"
TABLE

# A seed directory holds what evolve writes there; merge copies that alone,
# never following a link, and names a link in place of a file evolve writes.
S="$WORK/linked"
cp -R "$WORK/shard1" "$S"
ln -s /etc "$S/seed-0001/etc"
ln -s .. "$S/seed-0001/up"
ln -s "$WORK/shard2/seed-0003/statistics.txt" "$S/seed-0002/evol0099.gen"
echo stray > "$S/seed-0002/notes.txt"
"$CLI" merge "$S" "$WORK/shard2" --out "$WORK/merged-linked" > /dev/null 2> "$WORK/err"
[ $? -eq 1 ] || fail "a link of a seed file's name: exit 1"
[ "$(cat "$WORK/err")" = "zorbel-cli: $S/seed-0002/evol0099.gen: keine gewöhnliche Datei." ] ||
    fail "a link of a seed file's name: $(cat "$WORK/err")"
rm "$S/seed-0002/evol0099.gen"
"$CLI" merge "$S" "$WORK/shard2" --out "$WORK/merged-linked" > "$WORK/merged-linked.out" ||
    fail "links in seed directories: merge"
OUTPUTS="summary.json summary.csv effort.svg effort.csv" same_result "$WORK/whole" "$WORK/merged-linked" \
    "links in seed directories" all

# Restarted with a parameter file that differs in one value: refused, and
# with --replace what a fresh sweep with that file prints and writes.
"$CLI" sweep "$TRL" --params "$PAR" --seeds 1-2 --out "$WORK/changed" > /dev/null || fail "changed: first"
"$CLI" sweep "$TRL" --params "$WORK/other.par" --seeds 1-2 --out "$WORK/changed" > /dev/null 2>&1 &&
    fail "changed: restart without --replace"
"$CLI" sweep "$TRL" --params "$WORK/other.par" --seeds 1-2 --out "$WORK/changed" --replace \
    > "$WORK/changed.out" || fail "changed: restart"
same_result "$WORK/other" "$WORK/changed" "restart with other parameters" all

# A seed without its result runs again as in a fresh sweep; a stray file in
# its directory stays.
cp -R "$WORK/whole" "$WORK/stray"
rm "$WORK/stray/seed-0003/result.json"
echo stray > "$WORK/stray/seed-0003/notes.txt"
"$CLI" sweep "$TRL" --params "$PAR" --seeds 1-4 --out "$WORK/stray" > "$WORK/stray.out" ||
    fail "stray file: restart"
[ "$(cat "$WORK/stray/seed-0003/notes.txt")" = stray ] || fail "stray file: deleted"
rm "$WORK/stray/seed-0003/notes.txt"
same_result "$WORK/whole" "$WORK/stray" "seed run again" all

# Merged into one of the shards, named by any path: refused, and with
# --replace no seed directory is lost.
for how in out-is-shard dot; do
    cp -R "$WORK/shard1" "$WORK/$how-1"
    cp -R "$WORK/shard2" "$WORK/$how-2"
    for replace in "" --replace; do
        if [ $how = dot ]; then
            (cd "$WORK/$how-1" && "$CLI" merge . "../$how-2" $replace) > "$WORK/$how-1.out" 2>&1
        else
            "$CLI" merge "$WORK/$how-1" "$WORK/$how-2" --out "$WORK/$how-1" $replace \
                > "$WORK/$how-1.out" 2>&1
        fi
        status=$?
        if [ -z "$replace" ]; then
            [ $status -eq 1 ] || fail "$how: merge into a shard without --replace: exit 1"
            diff -r "$WORK/shard1" "$WORK/$how-1" > /dev/null || fail "$how: refused merge wrote"
        fi
    done
    [ $status -eq 0 ] || fail "$how: merge"
    same_result "$WORK/whole" "$WORK/$how-1" "merge into a shard ($how)" all
done

# A trail named in Latin-1, as a German user may name it.
LATIN=$(printf 'b\344um.trl')
cp "$TRL" "$WORK/$LATIN"
"$CLI" sweep "$WORK/$LATIN" --params "$PAR" --seeds 1-4 --out "$WORK/latin" > "$WORK/latin.out" ||
    fail "Latin-1 trail name: sweep"
cmp -s "$WORK/whole.out" "$WORK/latin.out" || fail "Latin-1 trail name: standard output"
grep -q '"file": "b\\ufffdum.trl"\|"file": "b�um.trl"' "$WORK/latin/summary.json" ||
    fail "Latin-1 trail name: summary.json names $(grep '"file"' "$WORK/latin/summary.json")"
for k in 1 2; do
    "$CLI" sweep "$WORK/$LATIN" --params "$PAR" --seeds 1-4 --shard $k/2 --out "$WORK/latin$k" \
        > /dev/null || fail "Latin-1 trail name: shard $k/2"
done
"$CLI" merge "$WORK/latin2" "$WORK/latin1" --out "$WORK/latin-merged" > "$WORK/latin-merged.out" ||
    fail "Latin-1 trail name: merge"
OUTPUTS="summary.json summary.csv effort.svg effort.csv" same_result "$WORK/latin" "$WORK/latin-merged" \
    "Latin-1 trail name: merge" all
inode=$(ls -i "$WORK/latin/seed-0001/result.json" | cut -d' ' -f1)
"$CLI" sweep "$WORK/$LATIN" --params "$PAR" --seeds 1-4 --out "$WORK/latin" > "$WORK/latin.out" ||
    fail "Latin-1 trail name: restart"
[ "$(ls -i "$WORK/latin/seed-0001/result.json" | cut -d' ' -f1)" = "$inode" ] ||
    fail "Latin-1 trail name: restart ran a finished seed again"
echo ok
