#!/bin/sh
# zorbel-cli inspect: valid files come back byte for byte, bad ones are named.
. "$(dirname "$0")/cli_test_setup.sh"
cli=$CLI
dir=$WORK

printf '1\r\n' > "$dir/a.TRL"
i=0; while [ $i -lt 32 ]; do printf '%s\r\n' '*-------------------------------' >> "$dir/a.TRL"; i=$((i+1)); done
printf ' 12            5             30      \r\n' >> "$dir/a.TRL"
"$cli" inspect "$dir/a.TRL" > "$dir/out" || fail "valid trail rejected"
cmp -s "$dir/a.TRL" "$dir/out" || fail "trail not written back unchanged"

printf '2\n0,01 |\n' > "$dir/b.gen"
"$cli" inspect "$dir/b.gen" > "$dir/out" 2> "$dir/err"; [ $? -eq 1 ] || fail "short genome accepted"
[ -s "$dir/out" ] && fail "output for a rejected file"
grep -q "b.gen: Zeile 3: Datei endet vorzeitig." "$dir/err" || fail "message: $(cat "$dir/err")"
[ "$(wc -l < "$dir/err")" -eq 1 ] || fail "more than one line on standard error"

"$cli" inspect "$dir/a.TRL" > "$FULL" 2> "$dir/err"; [ $? -eq 1 ] || fail "full standard output"
[ "$(cat "$dir/err")" = "zorbel-cli: Standardausgabe: Datenträger ist voll." ] ||
    fail "full standard output: $(cat "$dir/err")"

"$cli" inspect "$dir/b.txt" 2>/dev/null; [ $? -eq 2 ] || fail "unknown extension"
"$cli" inspect 2>/dev/null; [ $? -eq 2 ] || fail "missing argument"
"$cli" inspect "$dir/none.par" 2>/dev/null; [ $? -eq 1 ] || fail "missing file"
echo "cli inspect: ok"
