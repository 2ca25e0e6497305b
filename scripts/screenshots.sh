#!/usr/bin/env bash
# Takes the README's and the AppStream file's screenshots: starts the program on a
# private X server, loads the lessons, visits the title window and every page (the
# Evolution page during a run) and writes PNGs to docs/screenshots/, those of the
# English window to docs/screenshots/en/.
#   bash scripts/screenshots.sh [BUILD_DIR [LANGUAGE]]     (default build/release de)
# Needs xvfb, xdotool and imagemagick. The clicks are at the window's fixed layout.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
program=$root/${1:-build/release}/src/ui/zorbel
out=$root/docs/screenshots
# The pages' tabs are as wide as their names: the middle of each, left to right.
tabs=(48 147 247 324 392 500)
open_title=Öffnen
case ${2:-de} in
de) ;;
en)
    out=$out/en
    tabs=(31 115 220 296 369 465)
    open_title=Open
    ;;
*) echo "screenshots: LANGUAGE is de or en" >&2; exit 2 ;;
esac
export LANGUAGE=${2:-de}
for tool in Xvfb xdotool import; do
    command -v $tool >/dev/null || { echo "screenshots: needs $tool (xvfb, xdotool, imagemagick)" >&2; exit 2; }
done
[[ -x $program ]] || { echo "screenshots: no program at $program; build first" >&2; exit 2; }
mkdir -p "$out"

display=100
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
# The status bar shows the parameter file's whole path and the Evolution page the
# documentation folder: a home folder of a teacher's, the same every time.
work=/tmp/lehrer
mkdir "$work" 2>/dev/null || { echo "screenshots: $work exists; remove it first" >&2; exit 2; }
mkdir "$work/beispiele"
cp "$root"/examples/* "$work/beispiele/"
examples=$work/beispiele
Xvfb :$display -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program_pid=
trap '[[ -n $program_pid ]] && kill $program_pid 2>/dev/null; kill $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
export DISPLAY=:$display
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done

# Started in its home folder, as from the menu: the documentation goes to ~/Zorbel/.
# The font cache stays the user's, so the first dialog need not wait for a new one.
cache=${XDG_CACHE_HOME:-$HOME/.cache}
(cd "$work" && HOME=$work XDG_CACHE_HOME=$cache exec "$program") >"$work/log" 2>&1 &
program_pid=$!

# The first visible window of that name, waiting for it at most ten seconds.
window() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [[ -n $id ]] && { echo "$id"; return; }
        sleep 0.1
    done
    echo "screenshots: no window named $1 appeared" >&2
    exit 1
}
# Qt takes a press only where it has seen the pointer arrive, so move, wait, then
# press and release apart.
click() {
    xdotool mousemove --window "$1" $(($2 + 3)) $(($3 + 2))
    sleep 0.1
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.08
    xdotool mouseup 1
    sleep "${4:-0.4}"
}
shoot() {
    import -window "$1" "$out/$2.png"
    echo "wrote ${out#"$root"/}/$2.png"
}
# Datei → the item at height $1, then the file's full name into the dialog.
open_file() {
    local before tries
    before=$(xdotool search --onlyvisible --class zorbel | wc -l)
    # The bar sometimes misses a press after a dialog: try until the menu is open.
    for tries in 1 2 3 4 5 6; do
        xdotool mousemove --window "$main" 600 430
        sleep 0.3
        click "$main" 25 10 0.5
        (($(xdotool search --onlyvisible --class zorbel | wc -l) > before)) && break
    done
    click "$main" 80 "$1"
    local dialog
    dialog=$(window "^$open_title\$")
    # Typed as real key presses: keys sent to a window leave Qt's menu bar deaf.
    xdotool windowfocus --sync "$dialog"
    xdotool type --delay 2 "$2"
    xdotool key Return
    while xdotool search --onlyvisible --name "^$open_title\$" >/dev/null 2>&1; do sleep 0.1; done
    sleep 0.5
}
# The page of this number, 0 the first.
page() { click "$main" "${tabs[$1]}" 37 "${2:-0.5}"; }

splash=$(window '^ $')
sleep 0.8
shoot "$splash" title
click "$splash" 564 56
main=$(window '^Zorbel 2$')
sleep 0.5

# The hand-written follower walks a trail it solves. It comes first: the experiment
# below changes the genome, and another genome would then ask to discard it.
page 4
open_file 31 "$examples/dashes.trl"
open_file 79 "$examples/follower.gen"
shoot "$main" genome
page 3
click "$main" 580 412 1.5 # Laufen
shoot "$main" test
page 5
for turn in 556:297 556:297 598:339 556:297 556:297; do
    click "$main" "${turn%:*}" "${turn#*:}" 0.2
done
shoot "$main" self

open_file 31 "$examples/luck.trl"
open_file 127 "$examples/luck-ten-runs.par"
page 0
shoot "$main" trail
page 1
shoot "$main" parameter
page 2
click "$main" 508 393 3 # Start: ten runs, a few of them done
shoot "$main" evolution
