#!/bin/sh
# What help2man reads as zorbel-cli's help: the program's own help, then the
# help of each command it lists, so the page shows every option.
cli=$1
shift
case "$1" in
--version) exec "$cli" --version ;;
esac
"$cli" --help || exit 1
for command in $("$cli" --help | sed -n '/^Befehle:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'); do
    echo
    echo "Befehl $command:"
    # The exit statuses stand once, in the program's own help.
    "$cli" "$command" --help | sed -e '/^Rückgabewert:/,$d' -e '1s/^/  /'
done
