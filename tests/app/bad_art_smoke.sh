#!/usr/bin/env bash
# The game full screen on a virtual X display, from an archive whose table pictures have
# unusable vector art: the score page's is not an SVG, the baize's is cut short, the
# pointer's is missing. The painter at the screen's size draws those pictures from their
# bitmaps, scaled: the cloth shows to the table's edges, nothing is said, the run ends
# cleanly.
#   bad_art_smoke.sh GAME PAK_TOOL RESOURCE_TREE OUTPUT_FOLDER
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is not installed.
set -euo pipefail
game=$1
pak_tool=$2
tree=$3
out=$4
mkdir -p "$out"

source "$(dirname "$0")/xvfb_support.sh"

cp -r "$tree" "$scratch/tree"
bitmaps="$scratch/tree/res/bitmaps"
[[ -f $bitmaps/Scorepage_800x600.svg && -f $bitmaps/Back_800x600.svg && -f $bitmaps/mouse.svg ]] ||
  fail "the resource tree holds no vector art of the table's pictures"
echo "not an SVG at all" >"$bitmaps/Scorepage_800x600.svg"
head -c "$(($(stat -c %s "$bitmaps/Back_800x600.svg") / 2))" "$bitmaps/Back_800x600.svg" >"$scratch/half.svg"
mv "$scratch/half.svg" "$bitmaps/Back_800x600.svg"
rm "$bitmaps/mouse.svg"
rm -f "$scratch/tree/res.stamp"
mkdir "$scratch/install"
"$pak_tool" create "$scratch/install/res106.pak" "$scratch/tree" >/dev/null
cp "$game" "$scratch/install/vuzla"
for library in "$(dirname "$game")"/*.so; do
  [[ -e $library ]] && cp "$library" "$scratch/install/"
done

start_virtual_display 1920x1080
"$scratch/install/vuzla" --no-dialog --seed 3 --frames 300 >"$scratch/game.out" 2>"$scratch/game.err" &
game_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --class vuzla | head -n 1) ||
  fail "no game window appeared: $(cat "$scratch/game.err")"
measure_window "$window"

edges=("4 4" "396 4" "788 4" "4 588" "40 588" "788 588")
shot="$out/bad-art-1920x1080.png"
# The pictures at the screen's size are made a moment after the window shows, later on a
# busy machine: the screen is looked at again until every edge shows the cloth.
edges_show_cloth() {
  import -window root "$shot"
  for spot in "${edges[@]}"; do
    read -r x y <<<"$spot"
    colour=$(picture_colour "$shot" "$x" "$y" 8 8)
    is_cloth "$colour" || { wrong="the table's edge at $x, $y shows $colour"; return 1; }
  done
}
for ((look = 1; ; look++)); do
  edges_show_cloth && break
  ((look < 60)) || fail "$wrong, not the cloth (see $shot)"
  sleep 0.25
done

game_ended_cleanly
[[ ! -s $scratch/game.err ]] || fail "the game said: $(cat "$scratch/game.err")"
echo "the game played from an archive with unusable vector art"
