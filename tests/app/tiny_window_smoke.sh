#!/usr/bin/env bash
# The game in a window on a virtual X display, made tiny (1 x 1) by the window system
# while it plays, then large again: it plays on through it all, never a fatal error,
# shows the table again once it has grown, and ends with status 0 when its frames are done.
#   tiny_window_smoke.sh GAME
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is not installed.
set -euo pipefail
game=$1

source "$(dirname "$0")/xvfb_support.sh"
start_virtual_display 1024x768
"$game" --no-dialog --windowed --seed 5 --frames 600 >"$scratch/game.out" 2>"$scratch/game.err" &
game_pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --class vuzla | head -n 1) ||
  fail "no game window appeared: $(cat "$scratch/game.err")"
for size in "1 1" "3 2" "1 400" "800 600"; do
  sleep 0.5
  read -r width height <<<"$size"
  xdotool windowsize "$window" "$width" "$height" || true
  kill -0 "$game_pid" 2>/dev/null || break
done

# Grown again, it shows the table: the cloth at its corners.
sleep 1
measure_window "$window"
import -window root "$scratch/grown.png"
for spot in "4 4" "788 588"; do
  read -r x y <<<"$spot"
  colour=$(picture_colour "$scratch/grown.png" "$x" "$y" 8 8)
  is_cloth "$colour" || fail "grown again, the window shows $colour at $x, $y, not the cloth"
done

game_ended_cleanly
[[ ! -s $scratch/game.err ]] || fail "the game said: $(cat "$scratch/game.err")"
echo "the game played on in a window made tiny"
