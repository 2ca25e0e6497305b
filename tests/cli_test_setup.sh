# Sourced by the zorbel-cli test scripts: the program, the fixtures, a work
# directory removed at the end, and fail.
set -u
CLI=$1
FIXTURES=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
