#!/usr/bin/env bash
# The menu at the table in a real window on a virtual X display: F10 opens it over the
# table, its Options entry goes back to the options dialog in the same run with the
# match kept (the dialog offers to continue it), and continuing comes back to the table,
# which Escape then ends with status 0.
#   menu_smoke.sh GAME OUTPUT_FOLDER
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is not installed.
set -euo pipefail
game=$1
out=$2
mkdir -p "$out"

source "$(dirname "$0")/xvfb_support.sh"
start_virtual_display 1024x768
"$game" --windowed --seed 5 >"$scratch/game.out" 2>"$scratch/game.err" &
game_pid=$!

find_dialog() {
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vuzla \(' | head -n 1) ||
    fail "the options dialog did not appear: $(cat "$scratch/game.err")"
  sleep 0.5
}
click_in_dialog() { xdotool mousemove --window "$dialog" "$1" "$2" mousedown 1 sleep 0.1 mouseup 1; }
shoot() { import -window root "$1"; }
# The cream of the menu's panel, in the middle of the table.
is_paper() { local r g b; read -r r g b <<<"$1"; ((r > 220 && g > 210 && b > 180)); }

find_dialog
click_in_dialog 392 528  # the start button
find_game_window "$dialog"
xdotool windowfocus "$window" 2>/dev/null || true
measure_window "$window"
sleep 1
shoot "$scratch/table.png"
is_paper "$(picture_colour "$scratch/table.png" 380 290 40 20)" && fail "the table shows paper before the menu opens"

xdotool key F10
opened=0
for _ in $(seq 1 20); do
  sleep 0.2
  shoot "$scratch/now.png"
  if is_paper "$(picture_colour "$scratch/now.png" 380 290 40 20)"; then
    opened=1
    break
  fi
done
cp "$scratch/now.png" "$out/menu-window.png"
((opened)) || fail "F10 showed no menu: $(picture_colour "$scratch/now.png" 380 290 40 20)"

# Options, the second entry: the dialog again, from the same run.
xdotool key Down Return
find_dialog
kill -0 "$game_pid" 2>/dev/null || fail "the game ended instead of showing the dialog: $(cat "$scratch/game.err")"
shoot "$out/menu-dialog.png"
# The first page offers the match kept; continuing it brings the table back.
click_in_dialog 33 314    # the Deck tab
sleep 0.3
click_in_dialog 203 504   # "Continue the ... match"
find_game_window "$dialog"
xdotool windowfocus "$window" 2>/dev/null || true
sleep 1
shoot "$out/menu-back.png"
measure_window "$window"
is_cloth "$(picture_colour "$out/menu-back.png" 600 60 40 40)" || fail "the table did not come back"
xdotool key Escape
game_ended_cleanly
