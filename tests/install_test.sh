#!/bin/sh
# Installs the build into a temporary prefix and checks that every file a desktop
# installation needs is there, the examples complete and the man pages readable.
# Usage: install_test.sh BUILD_DIR EXAMPLES_DIR GUI(ON|OFF)
set -u
BUILD=$1
EXAMPLES=$2
GUI=$3
PREFIX=$(mktemp -d)
trap 'rm -rf "$PREFIX"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$BUILD" --prefix "$PREFIX" > /dev/null || fail "cmake --install"
ID=org.zorbel.Zorbel
expect="bin/zorbel-cli share/man/man1/zorbel-cli.1.gz share/man/de/man1/zorbel-cli.1.gz
share/locale/en/LC_MESSAGES/zorbel.mo share/doc/zorbel/copyright share/doc/zorbel/changelog.Debian.gz"
if [ "$GUI" = ON ]; then
    expect="$expect bin/zorbel share/man/man1/zorbel.1.gz share/man/de/man1/zorbel.1.gz
share/applications/$ID.desktop
share/metainfo/$ID.metainfo.xml share/icons/hicolor/scalable/apps/$ID.svg"
    for size in 16 22 24 32 48 64 128 256; do
        expect="$expect share/icons/hicolor/${size}x$size/apps/$ID.png"
    done
fi
for f in $expect; do
    [ -f "$PREFIX/$f" ] || fail "not installed: $f"
done
[ -x "$PREFIX/bin/zorbel-cli" ] || fail "zorbel-cli not executable"
for f in "$EXAMPLES"/*; do
    cmp -s "$f" "$PREFIX/share/zorbel/examples/$(basename "$f")" || fail "example $(basename "$f")"
done
for page in "$PREFIX"/share/man/man1/*.1.gz "$PREFIX"/share/man/de/man1/*.1.gz; do
    gzip -dc "$page" | grep -q '^\.TH ' || fail "not a man page: $page"
done
gzip -dc "$PREFIX/share/man/man1/zorbel-cli.1.gz" | grep -q '^\.SH SYNOPSIS$' || fail "English synopsis"
gzip -dc "$PREFIX/share/man/de/man1/zorbel-cli.1.gz" | grep -q '^\.SH ÜBERSICHT$' || fail "German synopsis"
# The installed command line finds nothing of the build tree it needs.
"$PREFIX/bin/zorbel-cli" inspect "$PREFIX/share/zorbel/examples/corner.trl" > /dev/null ||
    fail "installed zorbel-cli"
# ... nor for its English texts.
LANGUAGE=en "$PREFIX/bin/zorbel-cli" --help | grep -q '^Usage: zorbel-cli ' ||
    fail "installed zorbel-cli in English"
echo "installed into $PREFIX: ok"
