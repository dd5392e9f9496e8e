#!/usr/bin/env bash
# The game in full screen on a virtual X display with no window manager: its window
# covers the whole screen and the whole picture is shown in it, scaled to the screen's
# height or width and centred, the cloth going on to the screen's edges where the shapes
# differ. Started with
# --show-frame-rate, its title shows the pointer and the frame rate.
#   fullscreen_smoke.sh GAME WIDTHxHEIGHT OUTPUT_FOLDER
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is not installed.
set -euo pipefail
game=$1
screen=$2
out=$3
mkdir -p "$out"

source "$(dirname "$0")/xvfb_support.sh"
start_virtual_display "$screen"
"$game" --no-dialog --seed 5 --frames 900 --show-frame-rate >"$scratch/game.out" 2>"$scratch/game.err" &
game_pid=$!

window=$(timeout 10 xdotool search --sync --onlyvisible --class vuzla | head -n 1) ||
  fail "no game window appeared: $(cat "$scratch/game.err")"
measure_window "$window"
frame_rate_title='^   [0-9]+   [0-9]+    Frames per Second =[0-9]*\.[0-9]$'
for _ in $(seq 1 20); do
  title=$(xdotool getwindowname "$window")
  [[ $title =~ $frame_rate_title ]] && break
  sleep 0.1
done
[[ $title =~ $frame_rate_title ]] || fail "with --show-frame-rate the title is \"$title\""
[[ "${WIDTH}x$HEIGHT+$X+$Y" == "$screen+0+0" ]] ||
  fail "the window lies at ${WIDTH}x$HEIGHT+$X+$Y on a $screen screen"

# The table's edges are bare cloth: its four corners, the middle of its top edge and
# the bottom edge left of the score strip, a few pixels in.
edges=("4 4" "396 4" "788 4" "4 588" "40 588" "788 588")
shot="$out/fullscreen-$screen.png"
shown=0
for _ in $(seq 1 40); do
  import -window root "$shot"
  shown=1
  for spot in "${edges[@]}"; do
    read -r x y <<<"$spot"
    is_cloth "$(picture_colour "$shot" "$x" "$y" 8 8)" || shown=0
  done
  ((shown)) && break
  sleep 0.25
done
for spot in "${edges[@]}"; do
  read -r x y <<<"$spot"
  colour=$(picture_colour "$shot" "$x" "$y" 8 8)
  is_cloth "$colour" || fail "the picture's edge at $x, $y shows $colour, not the cloth (see $shot)"
done

# Beside a picture narrower or lower than the screen, the cloth reaches the screen's edges.
read -r left top < <(to_screen 0 0)
beside() {  # x y width height
  local colour
  colour=$(mean_colour "$shot" "$@")
  is_cloth "$colour" || fail "beside the picture at $1, $2 the screen shows $colour, not the cloth (see $shot)"
}
if ((left >= 4)); then
  beside 0 "$((HEIGHT / 2))" 4 4
  beside "$((WIDTH - 4))" "$((HEIGHT / 2))" 4 4
fi
if ((top >= 4)); then
  beside "$((WIDTH / 2))" 0 4 4
  beside "$((WIDTH / 2))" "$((HEIGHT - 4))" 4 4
fi

kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(cat "$scratch/game.err")"
echo "The whole picture filled the $screen screen; picture in $shot"
