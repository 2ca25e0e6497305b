#!/bin/sh
# zorbel-cli's command line: each case with its exit status, the stream that
# answers it and a line that stream must hold; the other stream stays empty.
. "$(dirname "$0")/cli_test_setup.sh"
VERSION=$3
T="$FIXTURES/experiment.trl"
STAGE="$FIXTURES/experiments/stage-genomes"

# status|stream|line (grep -E)|arguments (words, shell quoting)
while IFS='|' read -r status stream line arguments; do
    eval "set -- $arguments"
    "$CLI" "$@" > "$WORK/out" 2> "$WORK/err"
    got=$?
    [ $got -eq "$status" ] || fail "$arguments: exit $got, not $status: $(cat "$WORK/err")"
    other=err
    [ "$stream" = err ] && other=out
    grep -Eq -- "$line" "$WORK/$stream" || fail "$arguments: no \"$line\" in: $(cat "$WORK/$stream")"
    [ ! -s "$WORK/$other" ] || fail "$arguments: standard $other: $(cat "$WORK/$other")"
done << EOF
0|out|^Aufruf: zorbel-cli \[OPTIONEN\] BEFEHL$|--help
0|out|^  evolve  |--help
0|out|^  130  unterbrochen|--help
0|out|^Aufruf: zorbel-cli evolve \[OPTIONEN\] PARCOURS\.trl$|evolve --help
0|out|^  --seed N:0\.\.9999 |evolve -h
0|out|^  2    falscher Aufruf$|evolve --help
0|out|^Aufruf: zorbel-cli score \[OPTIONEN\] GENOM\.gen PARCOURS\.trl\.\.\.$|score --help
0|out|^zorbel-cli $VERSION\$|--version
0|out|^Erfolgreiche Läufe: 1 von 3$|evolve "$T" --params="$STAGE/params.par" --docu="$WORK/equals" --threads=2 --seed=11 --quiet
2|err|^zorbel-cli: unerwartet: --bogus$|evolve "$T" --bogus
2|err|^zorbel-cli: unerwartet: --bogus$|evolve --bogus
2|err|^zorbel-cli: unerwartet: --all$|score --all "$T" "$T"
2|err|^zorbel-cli: unerwartet: bogus$|bogus
2|err|^zorbel-cli: unerwartet: b\.trl$|inspect a.trl b.trl
2|err|^zorbel-cli: --docu: Wert fehlt$|evolve "$T" --docu
2|err|^zorbel-cli: --docu: leerer Name$|evolve "$T" --docu ""
2|err|^zorbel-cli: --threads: 0 liegt außerhalb 1 \.\. 256$|evolve "$T" --threads 0
2|err|^zorbel-cli: --threads: 257 liegt außerhalb 1 \.\. 256$|evolve "$T" --threads=257
2|err|^zorbel-cli: --seed: 10000 liegt außerhalb 0 \.\. 9999$|evolve "$T" --seed 10000
2|err|^zorbel-cli: --seed: -1 liegt außerhalb 0 \.\. 9999$|evolve "$T" --seed=-1
2|err|^zorbel-cli: --seed: „0x10“ ist keine ganze Zahl$|evolve "$T" --seed 0x10
2|err|^zorbel-cli: --seed: „\+7“ ist keine ganze Zahl$|evolve "$T" --seed +7
2|err|^zorbel-cli: --seed: „ 7“ ist keine ganze Zahl$|evolve "$T" --seed " 7"
2|err|^zorbel-cli: --seed: „-0“ ist keine ganze Zahl$|evolve "$T" --seed -0
2|err|^zorbel-cli: --jobs: „ 2“ ist keine ganze Zahl$|sweep "$T" --seeds 1 --jobs " 2"
2|err|^zorbel-cli: --vary: mutation: 2147483647 liegt außerhalb 0 \.\. 100$|sweep "$T" --seeds 1 --vary mutation=0:2147483647:1
2|err|^zorbel-cli: --vary: 10000 Einstellungen × 10000 Saaten sind mehr als 100000 Experimente$|sweep "$T" --seeds 0-9999 --vary mutation=1:100:1 --vary runs=1:100:1 --out "$WORK/large"
0|out|Experimente \(Einstellungen × Saaten\)|sweep --help
2|err|^zorbel-cli: --quiet: nimmt keinen Wert$|evolve "$T" --quiet=0
2|err|^zorbel-cli: PARCOURS\.trl fehlt$|evolve
2|err|^Hilfe: zorbel-cli evolve --help$|evolve
2|err|^zorbel-cli: PARCOURS\.trl fehlt$|score "$T"
2|err|^zorbel-cli: DATEI: Endung \.trl, \.gen oder \.par erwartet$|inspect a.txt
2|err|^zorbel-cli: Befehl fehlt$|
2|err|^Hilfe: zorbel-cli --help$|
EOF

# "--opt=value" reads as "--opt value": the fixture's documentation, whose seed is 11.
diff -r "$STAGE/expected" "$WORK/equals" > /dev/null || fail "--opt=value: documentation differs"
# A number in octal's or in decimal's spelling is the same seed.
"$CLI" evolve "$T" --params "$STAGE/params.par" --seed 011 --docu "$WORK/octal" --quiet > /dev/null ||
    fail "--seed 011"
diff -r "$STAGE/expected" "$WORK/octal" > /dev/null || fail "--seed 011 is not seed 11"
# Help that cannot be written is an output not written.
"$CLI" --help > "$FULL" 2> /dev/null; [ $? -eq 1 ] || fail "--help to a full disk: exit 1"
[ "$("$CLI" --version | wc -l)" -eq 1 ] || fail "--version: one line"
echo ok
