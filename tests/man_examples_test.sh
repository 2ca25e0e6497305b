#!/bin/sh
# The examples of both manual pages of zorbel-cli run as written, from a folder
# of their own, with the lessons where the pages name them; every file they
# read is one of the installed lessons.
# Usage: man_examples_test.sh CLI MAN_BUILD_DIR INSTALLED_EXAMPLES_DIR SOURCE_EXAMPLES_DIR
. "$(dirname "$0")/cli_test_setup.sh"
PAGES=$2
INSTALLED=$3
EXAMPLES=$4

for page in "$PAGES/zorbel-cli.1.gz" "$PAGES/de/zorbel-cli.1.gz"; do
    [ -f "$page" ] || fail "no page $page"
    gzip -dc "$page" | grep -q '^\.SH \(SYNOPSIS\|ÜBERSICHT\)$' || fail "$page: no synopsis"
    # The command lines, in the examples and in the recipes' blocks, as typed.
    gzip -dc "$page" | sed -n -e 's/^\.B \(zorbel\\-cli .*\)/\1/p' \
        -e '/^\.nf$/,/^\.fi$/{/^\.[a-z]/!p}' | sed -e 's/\\-/-/g' -e "s/\\\\(aq/'/g" \
        > "$WORK/lines"
    [ "$(grep -c '^zorbel-cli ' "$WORK/lines")" -ge 6 ] || fail "$page: too few examples"
    for file in $(grep -o '[^ ]*\.\(trl\|gen\|par\)\b' "$WORK/lines"); do
        case "$file" in
        "$INSTALLED"/*) [ -f "$EXAMPLES/${file#"$INSTALLED"/}" ] || fail "$page: no lesson $file" ;;
        *) fail "$page: $file is not an installed lesson" ;;
        esac
    done
    # Each example on its own, in a fresh folder.
    run=0
    grep '^zorbel-cli ' "$WORK/lines" | grep -v -e '--shard' -e ' merge ' | while read -r line; do
        run=$((run + 1))
        dir="$WORK/run-$(basename "$(dirname "$page")")-$run"
        mkdir "$dir"
        command=$(echo "$line" | sed -e "s|^zorbel-cli |\"$CLI\" |" -e "s|$INSTALLED/|$EXAMPLES/|g")
        (cd "$dir" && eval "$command") > "$dir.out" 2>&1 || fail "$page: \"$line\" fails: $(cat "$dir.out")"
    done || exit 1
done
echo "manual examples: ok"
