#!/usr/bin/env bash
# A contact sheet of the 75 story maps: each stage's board nine seconds into its battle, once
# the wave banner has gone (the first monsters on their roads, no unit summoned), one sheet per
# part and one of them all.
#   tools/map/contact_sheet.sh build/morvandel-autoplay out-folder
# Needs ImageMagick's montage. Plays at most $JOBS (3) stages at once.
set -euo pipefail
autoplay=${1:?the morvandel-autoplay program}
out=${2:?a folder for the sheets}
mkdir -p "$out/stages"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy AUTOPLAY="$autoplay" OUT="$out"
shoot() {
  local part=$1 stage=$2 shots="$OUT/stages/$1-$2"
  rm -rf "$shots"
  "$AUTOPLAY" stage --part "$part" --stage "$stage" --idle --until 9 --shots "$shots" >/dev/null 2>&1
  mv "$shots/autoplay-0001.png" "$OUT/stages/$part-$(printf %02d "$stage").png"
  rm -rf "$shots"
}
export -f shoot
for part in 1 2 3 4 5; do for stage in $(seq 1 15); do echo "$part $stage"; done; done |
  xargs -P "${JOBS:-3}" -n 2 bash -c 'shoot "$0" "$1"'
for part in 1 2 3 4 5; do
  montage -font DejaVu-Sans -label '%t' -pointsize 28 "$out"/stages/"$part"-*.png -tile 5x3 -geometry 360x640+6+6 \
    "$out/part-$part.png"
done
# All 75: the five part sheets side by side, at half size.
convert "$out"/part-{1,2,3,4,5}.png -resize 50% +append "$out/all-stages.png"
echo "$out/all-stages.png"
