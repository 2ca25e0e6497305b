# Sourced by the zorbel-cli test scripts: the program, the fixtures, a work
# directory removed at the end, and fail. The program speaks German, whatever
# language the machine's user reads.
set -u
export LANGUAGE=de
CLI=$1
FIXTURES=${2:-}
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The always-full device as a node of the work directory where the test may
# make one, so that a save that wrongly replaces its target cannot replace
# the machine's; without the right to make one, /dev is not writable either.
FULL="$WORK/full"
mknod "$FULL" c 1 7 2> /dev/null || FULL=/dev/full
# Two results of a sweep or a study alike: the standard output saved beside
# each as NAME.out, each file of $OUTPUTS (named when it differs), and with
# "all" the whole directory.
same_result() { # reference, other, what[, all]
    cmp -s "$1.out" "$2.out" || fail "$3: standard output differs"
    for f in ${OUTPUTS:-}; do
        cmp -s "$1/$f" "$2/$f" || fail "$3: $f differs"
    done
    [ "${4:-}" != all ] || diff -r "$1" "$2" > /dev/null || fail "$3: directories differ"
}
