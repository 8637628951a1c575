#!/usr/bin/env bash
# The stage information popup's pictures: each story stage's map as the battle draws it, from the
# top of the canvas down to the keep, shrunk to the popup's frame.
#   tools/map/stage_pictures.sh build/morvandel-stage-picture [P-S ...]
# Writes assets/art/lobby/map/stages/Part_<p>_Stage<s>.png (all 75 without stages named).
# Needs ImageMagick's convert.
set -euo pipefail
picture=${1:?the morvandel-stage-picture program}
shift
out="$(dirname "$0")/../../assets/art/lobby/map/stages"
mkdir -p "$out"
stages=("$@")
if [ ${#stages[@]} -eq 0 ]; then
  for p in 1 2 3 4 5; do for s in $(seq 1 15); do stages+=("$p-$s"); done; done
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for id in "${stages[@]}"; do
  part=${id%-*} stage=${id#*-}
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$picture" --part "$part" --stage "$stage" --screenshot "$work/full.png" >/dev/null
  # The canvas is 19.2 world units tall; the map worth showing runs from its top (9.6) down to
  # just under the keep (-4.4): the top 14 units.
  # Rounded corners and the art's dark outline, so it sits on the land's picture as a card.
  convert "$work/full.png" -gravity North -crop 100%x72.92%+0+0 +repage -resize 270x350! \
    \( -size 270x350 xc:black -fill white -draw "roundrectangle 0,0 269,349 22,22" \) \
    -alpha off -compose CopyOpacity -composite -compose Over \
    -fill none -stroke '#2B1D3A' -strokewidth 6 -draw "roundrectangle 3,3 266,346 20,20" \
    -strip -colors 255 "$out/Part_${part}_Stage${stage}.png"
  echo "$out/Part_${part}_Stage${stage}.png"
done
