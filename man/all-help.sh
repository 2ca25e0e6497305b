#!/bin/sh
# What help2man reads as zorbel-cli's help: the program's own help, then the
# help of each command it lists, so the page shows every option. LANGUAGE
# (en or de) chooses the program's language; help2man takes the first line
# that starts "Usage:" for the synopsis, which the German help calls "Aufruf:".
cli=$1
shift
export LANGUAGE
case "$1" in
--version) exec "$cli" --version ;;
esac
"$cli" --help | sed '0,/^Aufruf: /s//Usage: /' || exit 1
case "$LANGUAGE" in
de) heading=Befehl ;;
*) heading=Command ;;
esac
for command in $("$cli" --help | sed -n '/^\(Befehle\|Commands\):/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p'); do
    echo
    echo "$heading $command:"
    # The exit statuses stand once, in the program's own help.
    "$cli" "$command" --help | sed -e '/^\(Rückgabewert\|Exit status\):/,$d' -e '1s/^/  /'
done
