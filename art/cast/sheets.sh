#!/bin/sh
# Draws the cast into a folder: a sheet of faces, one of outfits, and a strip for every motion.
set -eu
out=${1:?usage: sheets.sh DIRECTORY}
cast=$(dirname "$0")
look=$cast/../../build/look
mkdir -p "$out"

poses() { sed -n "/^  $1:/,/^\$/s/^      \([A-Za-z_]*\):.*/\1/p" "$cast/sheets.yaml"; }

for page in castFaces castOutfits; do
  "$look" "$out/$page.png" $page .=play --strip "$(poses $page | wc -l)x1" --crop 0,0,590,280 --zoom 0.9
done
for motion in $(poses castMotions); do
  "$look" "$out/$motion.png" castMotions ".=$motion" --strip 12x3 --crop 0,0,590,280 --zoom 0.9
done
for motion in $(poses castDog); do
  "$look" "$out/$motion.png" castDog ".=$motion" --strip 12x2 --crop 0,0,130,130 --zoom 2
done
