#!/bin/sh
# zorbel-cli score: a genome walked on trails it solves and does not, and its errors.
. "$(dirname "$0")/cli_test_setup.sh"
cli=$CLI
examples=$2
dir=$WORK

"$cli" score "$examples/follower.gen" "$examples/corner.trl" "$examples/gaps.trl" \
    > "$dir/out" || fail "status $?"
printf '%s\n' "$examples/corner.trl: Etappen 5 von 5, Schritte 22" \
    "$examples/gaps.trl: Etappen 0 von 12, Schritte 11" > "$dir/expected"
cmp -s "$dir/expected" "$dir/out" || fail "output: $(cat "$dir/out")"

printf '2\n0,01 |\n' > "$dir/b.gen"
"$cli" score "$dir/b.gen" "$examples/corner.trl" > "$dir/out" 2> "$dir/err"
[ $? -eq 1 ] || fail "short genome accepted"
grep -q "b.gen: Zeile 3: Datei endet vorzeitig." "$dir/err" || fail "message: $(cat "$dir/err")"
"$cli" score "$examples/follower.gen" "$examples/corner.trl" "$dir/none.trl" > "$dir/out" 2>/dev/null
[ $? -eq 1 ] || fail "missing trail"
[ -s "$dir/out" ] && fail "output before a rejected trail"

"$cli" score "$examples/follower.gen" "$examples/corner.trl" > "$FULL" 2> "$dir/err"
[ $? -eq 1 ] || fail "full standard output: exit 1"
[ "$(cat "$dir/err")" = "zorbel-cli: Standardausgabe: Datenträger ist voll." ] ||
    fail "full standard output: $(cat "$dir/err")"

"$cli" score "$examples/follower.gen" 2>/dev/null; [ $? -eq 2 ] || fail "no trail"
"$cli" score --all "$examples/follower.gen" "$examples/corner.trl" 2>/dev/null
[ $? -eq 2 ] || fail "unknown option"
echo "cli score: ok"
