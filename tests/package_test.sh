#!/bin/sh
# cpack writes no Debian package that would not name the libraries it needs:
# without dpkg-shlibdeps on the path it stops, naming dpkg-dev.
# Usage: package_test.sh CPACK BUILD_DIR
set -u
CPACK=$1
BUILD=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir "$WORK/bin" "$WORK/out"
(cd "$BUILD" && PATH="$WORK/bin" "$CPACK" -G DEB -B "$WORK/out") > "$WORK/log" 2>&1 &&
    fail "cpack without dpkg-shlibdeps: exit 0"
grep -q "install dpkg-dev" "$WORK/log" || fail "dpkg-dev not named: $(cat "$WORK/log")"
[ -z "$(find "$WORK/out" -name '*.deb')" ] || fail "a package was written"
echo ok
