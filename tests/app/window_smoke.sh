#!/usr/bin/env bash
# The game in a real window on a virtual X display: the options dialog starts it, it
# deals, takes the human's card from a click shorter than a frame, names itself in its
# title, pauses on a tap of P and goes on after another, switches to full screen and
# back on F11, ends on a tap of Escape with status 0, and leaves no file behind.
#   window_smoke.sh GAME OUTPUT_FOLDER
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is not installed.
set -euo pipefail
game=$1
out=$2
mkdir -p "$out"

source "$(dirname "$0")/xvfb_support.sh"
start_virtual_display 1024x768
"$game" --windowed --seed 5 >"$scratch/game.out" 2>"$scratch/game.err" &
game_pid=$!

# The options dialog first; its controls sit at fixed places, the start button at the
# bottom right.
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vuzla \(' | head -n 1) ||
  fail "the options dialog did not appear: $(cat "$scratch/game.err")"
sleep 0.5
import -window root "$out/window-dialog.png"
xdotool mousemove --window "$dialog" 392 528 mousedown 1
sleep 0.1
xdotool mouseup 1

# The game's window: the program's visible window once the dialog has gone.
find_game_window "$dialog"
xdotool windowfocus "$window" 2>/dev/null || true

measure_window "$window"
# The left strip of the human's first card, where only that card lies.
first_card_strip() { picture_colour "$1" 70 440 25 120; }
shoot() { import -window root "$1"; }

# The first card of the human's hand arrives with the deal.
dealt=0
for _ in $(seq 1 50); do
  shoot "$scratch/now.png"
  if ! is_cloth "$(first_card_strip "$scratch/now.png")"; then
    dealt=1
    break
  fi
  sleep 0.3
done
cp "$scratch/now.png" "$out/window-table.png"
((dealt)) || fail "the human's first card never arrived: $(first_card_strip "$scratch/now.png")"

# Click the first card until the human's turn takes it: press and release at once, with
# no time between them for a frame to see the button held.
read -r press_x press_y < <(to_screen 80 500)
played=0
for _ in $(seq 1 80); do
  xdotool mousemove "$press_x" "$press_y" click 1
  sleep 0.3
  shoot "$scratch/now.png"
  if is_cloth "$(first_card_strip "$scratch/now.png")"; then
    played=1
    break
  fi
done
cp "$scratch/now.png" "$out/window-after-play.png"
((played)) || fail "the human's card was never played"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(cat "$scratch/game.err")"

title_becomes() {  # expected title: waits for it up to two seconds
  local title
  for _ in $(seq 1 20); do
    title=$(xdotool getwindowname "$window")
    [[ $title == "$1" ]] && return 0
    sleep 0.1
  done
  fail "the title is \"$title\", not \"$1\""
}
title_becomes "Vuzla"

# Taps of P, each shorter than a frame: paused, then going on.
xdotool windowfocus "$window" 2>/dev/null || true
xdotool key --window "$window" p
title_becomes "Vuzla — Paused"
xdotool key --window "$window" p
title_becomes "Vuzla"

# F11: full screen, covering the whole screen; again: the window as it was.
xdotool key --window "$window" F11
fullscreen=0
for _ in $(seq 1 20); do
  measure_window "$window"
  [[ "${WIDTH}x$HEIGHT" == "1024x768" ]] && fullscreen=1 && break
  sleep 0.1
done
((fullscreen)) || fail "F11 left the window at ${WIDTH}x$HEIGHT"
sleep 0.5
shoot "$out/window-fullscreen.png"
xdotool key --window "$window" F11
windowed=0
for _ in $(seq 1 20); do
  measure_window "$window"
  [[ "${WIDTH}x$HEIGHT" == "800x600" ]] && windowed=1 && break
  sleep 0.1
done
((windowed)) || fail "F11 again left the window at ${WIDTH}x$HEIGHT"

kill -0 "$game_pid" 2>/dev/null || fail "the game ended early: $(cat "$scratch/game.err")"
xdotool key --window "$window" Escape
timeout 10 tail --pid="$game_pid" -f /dev/null || fail "the game did not end on Escape"
game_ended_cleanly
[[ -z $(ls -A "$scratch/run") ]] || fail "files were left behind: $(ls -A "$scratch/run")"
echo "The game played a card in a real window and left nothing behind; pictures in $out"
