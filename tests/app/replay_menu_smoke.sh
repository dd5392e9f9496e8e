#!/usr/bin/env bash
# The menu's New match over a replay, in a real window on a virtual X display: a match
# started from the dialog and left after a few cards is kept as a replay; watched again, F10 and
# Enter leave it (its note at the top goes) for a match of the player's own, which
# Escape then ends with status 0 and keeps as a replay of its own.
#   replay_menu_smoke.sh GAME OUTPUT_FOLDER
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is not installed.
set -euo pipefail
game=$1
out=$2
mkdir -p "$out"

source "$(dirname "$0")/xvfb_support.sh"
start_virtual_display 1024x768
shoot() { import -window root "$1"; }
# The cream of the replay's note at the top of the table.
is_paper() { local r g b; read -r r g b <<<"$1"; ((r > 220 && g > 210 && b > 180)); }
replays="$HOME/.local/share/vuzla/replays"
kept_replays() { find "$replays" -name '*.json' 2>/dev/null | wc -l; }
# Clicks along the human's hand while the deal goes on, in the window measured last.
play_a_few_cards() {
  local sx sy
  for _ in $(seq 1 8); do
    for x in 80 113 146 179 212 250; do
      read -r sx sy < <(to_screen $x 500)
      xdotool mousemove "$sx" "$sy" click 1
      sleep 0.1
    done
  done
}

# A match started from the dialog, a few cards played and left: kept as a replay.
"$game" --windowed --seed 5 >"$scratch/game.out" 2>"$scratch/game.err" &
game_pid=$!
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vuzla \(' | head -n 1) ||
  fail "the options dialog did not appear: $(cat "$scratch/game.err")"
sleep 0.5
xdotool mousemove --window "$dialog" 392 528 mousedown 1 sleep 0.1 mouseup 1  # the start button
find_game_window "$dialog"
xdotool windowfocus "$window" 2>/dev/null || true
measure_window "$window"
play_a_few_cards
xdotool key Escape
game_ended_cleanly
(($(kept_replays) == 1)) || fail "no replay was kept: $(ls -R "$HOME")"
replay=$(find "$replays" -name '*.json' | head -n 1)

"$game" --windowed --replay "$replay" >"$scratch/game.out" 2>"$scratch/game.err" &
game_pid=$!
find_game_window ""
xdotool windowfocus "$window" 2>/dev/null || true
measure_window "$window"
noted=0
for _ in $(seq 1 20); do
  sleep 0.3
  shoot "$scratch/now.png"
  if is_paper "$(picture_colour "$scratch/now.png" 390 12 20 10)"; then
    noted=1
    break
  fi
done
cp "$scratch/now.png" "$out/replay-watched.png"
((noted)) || fail "the replay shows no note: $(picture_colour "$scratch/now.png" 390 12 20 10)"

xdotool key F10
sleep 0.5
xdotool key Return  # New match, the first entry
left=0
for _ in $(seq 1 20); do
  sleep 0.3
  shoot "$scratch/now.png"
  if ! is_paper "$(picture_colour "$scratch/now.png" 390 12 20 10)"; then
    left=1
    break
  fi
done
cp "$scratch/now.png" "$out/replay-left.png"
((left)) || fail "New match did not leave the replay"
kill -0 "$game_pid" 2>/dev/null || fail "the game ended instead of starting a match: $(cat "$scratch/game.err")"
play_a_few_cards
xdotool key Escape
game_ended_cleanly
(($(kept_replays) == 2)) || fail "the new match was not kept as a replay of its own: $(kept_replays)"
