#!/bin/sh
# The menu entry and the AppStream file as the desktop's own validators read them;
# skipped (status 77) where a validator is not installed.
# Usage: desktop_files_test.sh desktop|appstream FILE
set -u
case $1 in
desktop) tool=desktop-file-validate; package=desktop-file-utils; set -- "$2" ;;
appstream) tool=appstreamcli; package=appstream; set -- validate --no-net "$2" ;;
*) echo "usage: desktop_files_test.sh desktop|appstream FILE"; exit 2 ;;
esac
command -v $tool > /dev/null || { echo "SKIP: $tool not installed ($package)"; exit 77; }
$tool "$@" || { echo "FAIL: $tool $*"; exit 1; }
