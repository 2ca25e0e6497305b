#!/bin/sh
# Renders the committed PNG icons from the SVG (librsvg2-bin); run after changing the SVG.
set -eu
cd "$(dirname "$0")/../data/icons"
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w $size -h $size org.zorbel.Zorbel.svg -o $size.png
done
