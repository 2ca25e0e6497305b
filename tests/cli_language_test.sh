#!/bin/sh
# zorbel-cli speaks the language the environment asks for, as GNU programs
# read it, even where no locale is set; what it writes into files is the same
# byte for byte under every language.
. "$(dirname "$0")/cli_test_setup.sh"
EXAMPLES=$3
# No locale at all, as on a build machine; each case adds its variables.
bare() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANG "$@"; }

# The first line of the usage: each environment and the language it gives.
while read -r expected variables; do
    # shellcheck disable=SC2086
    usage=$(bare $variables "$CLI" --help | sed -n '2p')
    case "$usage" in
    "$expected: zorbel-cli "*) ;;
    *) fail "$variables: usage line \"$usage\"" ;;
    esac
done << EOF_CASES
Aufruf
Usage LANGUAGE=en
Usage LANGUAGE=en_GB:de
Usage LANGUAGE=fr:en LANG=de_DE.UTF-8
Aufruf LANGUAGE=de:en
Aufruf LANGUAGE=fr
Usage LC_ALL=en_US.UTF-8
Usage LC_MESSAGES=en_US.UTF-8 LANG=de_DE.UTF-8
Aufruf LC_ALL=de_DE.UTF-8 LANG=en_US.UTF-8
Usage LANG=en_US.UTF-8
Aufruf LANG=fr_FR.UTF-8
Aufruf LANG=C
Usage LANGUAGE=en LC_ALL=C
EOF_CASES

# The help, a summary and a complaint in English have no German left.
bare LANGUAGE=en "$CLI" --help > "$WORK/help.en" || fail "--help in English"
for section in Commands: "Exit status:"; do
    grep -q "^$section" "$WORK/help.en" || fail "English help lacks \"$section\""
done
bare LANGUAGE=en "$CLI" evolve "$EXAMPLES/luck.trl" --params "$EXAMPLES/luck-ten-runs.par" \
    --docu "$WORK/summary" --quiet > "$WORK/summary.en" || fail "evolve in English"
for line in "Successful runs: 6 of 10" "Generations per run: " \
    "Success rate: 60 % (6 of 10, 95 % interval 31.3 % … 83.2 %)" \
    "Generations of the successes: min 32, median 40.5, max 127" \
    "Computational effort: 75600 individuals"; do
    grep -q "^$line" "$WORK/summary.en" || fail "English summary lacks \"$line\""
done
bare LANGUAGE=en "$CLI" evolve 2> "$WORK/complaint.en"
grep -q '^zorbel-cli: TRAIL.trl is missing$' "$WORK/complaint.en" || fail "English complaint"
if grep -l -F -e ä -e ö -e ü -e Ä -e Ö -e Ü -e ß -e „ -e Aufruf -e Befehl -e Saat "$WORK"/*.en; then
    fail "German left in English output"
fi

# An experiment and a small study under three environments: every file alike.
for environment in "LANGUAGE=de" "LANGUAGE=en" "LC_ALL=en_US.UTF-8 LC_NUMERIC=de_DE.UTF-8"; do
    out="$WORK/files-$(echo "$environment" | tr ' =' '__')"
    mkdir -p "$out/evolve"
    # shellcheck disable=SC2086
    bare $environment "$CLI" evolve "$FIXTURES/experiment.trl" \
        --params "$FIXTURES/experiments/stage-genomes/params.par" --docu "$out/evolve" \
        --trace "$out/trace.csv" --json "$out/result.json" --final-genome "$out/final.gen" \
        --quiet > /dev/null || fail "$environment: evolve"
    # shellcheck disable=SC2086
    bare $environment "$CLI" sweep "$FIXTURES/experiment.trl" --params "$FIXTURES/sweep.par" \
        --seeds 1-2 --vary mutation=2,8 --jobs 2 --out "$out/study" > /dev/null ||
        fail "$environment: sweep --vary"
    [ -f "$out/study/study.svg" ] || fail "$environment: no study.svg"
    [ "$environment" = LANGUAGE=de ] && reference=$out
    diff -r "$reference" "$out" > /dev/null || fail "$environment: files differ from German"
done
echo "languages: ok"
