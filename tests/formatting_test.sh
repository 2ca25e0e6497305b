#!/bin/sh
# Every C++ file of the tree is as clang-format 14 with the root .clang-format
# leaves it; another version formats some lines otherwise.
# Usage: formatting_test.sh CLANG_FORMAT SOURCE_DIR
format=$1
cd "$2" || exit 1
"$format" --version | grep -q ' version 14\.' || {
    echo "formatting: $format is not clang-format 14" >&2
    exit 1
}
find src tests bench fuzz web -name '*.cpp' -o -name '*.h' | sort |
    xargs "$format" --dry-run --Werror || {
    echo "formatting: run clang-format -i on the files named above" >&2
    exit 1
}
