#!/bin/sh
# The English catalogue against the sources: every text marked for translation
# has its English entry with the same placeholders, no entry is left over from
# a text the sources lost, msgfmt accepts the catalogue, and the window has no
# caption left unmarked.
# Usage: translation_catalogue_test.sh SOURCE_DIR
set -u
SOURCE=$1
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cd "$SOURCE" || fail "no source directory $SOURCE"
find src -name '*.cpp' -o -name '*.h' | sort > "$WORK/files"
xgettext --from-code=UTF-8 --language=C++ --keyword=Tr --keyword=ToTranslate --keyword=TrQ \
    --files-from="$WORK/files" --output="$WORK/zorbel.pot" || fail "xgettext"
msgfmt --check --output-file=/dev/null po/en.po || fail "msgfmt --check po/en.po"
# An English text keeps the placeholders of its German one (%1 … and the
# progress bar's %v, %m), so no figure is dropped or shown twice.
msgexec --input=po/en.po sh -c '
    places() { grep -o "%[0-9a-z]" | sort -u; }
    [ "$(printf "%s" "$MSGEXEC_MSGID" | places)" = "$(places)" ] || printf "%s\n" "$MSGEXEC_MSGID"
' > "$WORK/places" || fail "msgexec"
if [ -s "$WORK/places" ]; then
    cat "$WORK/places"
    fail "English texts whose placeholders differ from the German ones"
fi
# Untranslated, fuzzy or missing entries.
msgcmp po/en.po "$WORK/zorbel.pot" || fail "texts without an English entry"
# Entries whose German text the sources no longer have turn obsolete on merging.
msgmerge --quiet --no-fuzzy-matching --output-file="$WORK/merged.po" po/en.po "$WORK/zorbel.pot" ||
    fail "msgmerge"
if grep -q '^#~ msgid' "$WORK/merged.po"; then
    grep '^#~ msgid' "$WORK/merged.po"
    fail "entries no source uses"
fi
# The window's literals that stay the same in every language: names, numbers,
# resources and separators. Any other is a caption left untranslated.
cat > "$WORK/kept" << 'EOF_KEPT'
QStringLiteral(" ")
QStringLiteral(", ")
QStringLiteral("%1 %")
QStringLiteral("000 000 000 … 000 000 000")
QStringLiteral(" (")
QStringLiteral("%1 / %2")
QStringLiteral("0")
QStringLiteral("0000")
QStringLiteral("00000, ")
QStringLiteral("1")
QStringLiteral(": ")
QStringLiteral(":/icons/%1.png")
QStringLiteral("Arial")
QStringLiteral("Credits")
QStringLiteral("Fusion")
QStringLiteral("Liberation Sans")
QStringLiteral("ZB-2\nNEURO")
QStringLiteral("Zorbel 2")
QStringLiteral("Zorbel")
QStringLiteral("\n%1: %2")
QStringLiteral("\\s")
QStringLiteral("org.zorbel.Zorbel")
QStringLiteral("qtbase_de")
QStringLiteral("qtbase_en")
QStringLiteral("qt_menubar_ext_button")
QStringLiteral("window/size_percent")
QStringLiteral("zorbel@example.org")
EOF_KEPT
grep -rhoE 'QStringLiteral\("([^"\\]|\\.)*"\)' src/ui | sort -u | grep -vxF -f "$WORK/kept" > "$WORK/left"
if [ -s "$WORK/left" ]; then
    cat "$WORK/left"
    fail "window texts not marked for translation (TrQ)"
fi
echo "catalogue: $(grep -c '^msgid' "$WORK/zorbel.pot") texts, ok"
