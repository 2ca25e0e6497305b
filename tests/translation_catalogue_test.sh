#!/bin/sh
# The English catalogue against the sources: every text marked for translation
# has its English entry, no entry is left over from a text the sources lost,
# and msgfmt accepts the catalogue.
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
# Untranslated, fuzzy or missing entries.
msgcmp po/en.po "$WORK/zorbel.pot" || fail "texts without an English entry"
# Entries whose German text the sources no longer have turn obsolete on merging.
msgmerge --quiet --no-fuzzy-matching --output-file="$WORK/merged.po" po/en.po "$WORK/zorbel.pot" ||
    fail "msgmerge"
if grep -q '^#~ msgid' "$WORK/merged.po"; then
    grep '^#~ msgid' "$WORK/merged.po"
    fail "entries no source uses"
fi
echo "catalogue: $(grep -c '^msgid' "$WORK/zorbel.pot") texts, ok"
