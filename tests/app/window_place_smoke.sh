#!/usr/bin/env bash
# The game's window comes back where the player left it: on a virtual X display with no
# window manager, a window kept at a place opens there; moved and resized, it is kept at
# its new place when the game ends; kept off the screen and larger than it, it opens
# fitted to the screen; kept maximised, it opens maximised and is kept so. Then under a
# window manager that frames windows with a title bar (Openbox, where it is installed):
# started three times, the window opens where it was each time, comes back there from full
# screen, and is kept at one place.
#   window_place_smoke.sh GAME OUTPUT_FOLDER
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is not installed.
set -euo pipefail
game=$1
out=$2
mkdir -p "$out"

source "$(dirname "$0")/xvfb_support.sh"
start_virtual_display 1024x768
options="$HOME/.config/vuzla/vuzla.conf"
mkdir -p "$(dirname "$options")"

keep_window() {  # X Y WIDTH HEIGHT MAXIMISED
  printf '[Game]\nWindowed=true\n\n[Window]\nX=%s\nY=%s\nWidth=%s\nHeight=%s\nMaximised=%s\n' "$@" >"$options"
}

# Starts the game from its dialog and sets $window to the game's window. The match left
# by the start before is forgotten first, so that the start button asks nothing.
start_game() {
  rm -f "$HOME/.local/state/vuzla/match.json"
  "$game" --seed 5 >"$scratch/game.out" 2>"$scratch/game.err" &
  game_pid=$!
  local dialog
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vuzla \(' | head -n 1) ||
    fail "the options dialog did not appear: $(cat "$scratch/game.err")"
  sleep 0.5
  xdotool mousemove --window "$dialog" 392 528 click 1
  find_game_window "$dialog"
}

# Waits until the window lies at "WIDTHxHEIGHT+X+Y".
window_becomes() {
  for _ in $(seq 1 30); do
    measure_window "$window"
    [[ "${WIDTH}x$HEIGHT+$X+$Y" == "$1" ]] && return 0
    sleep 0.1
  done
  fail "the window lies at ${WIDTH}x$HEIGHT+$X+$Y, not at $1"
}

end_game() {
  xdotool key --window "$window" Escape
  timeout 10 tail --pid="$game_pid" -f /dev/null || fail "the game did not end on Escape"
  game_ended_cleanly
}

kept_window() { sed -n '/^\[Window\]/,/^\[/p' "$options" | grep -v '^\[' | grep . | tr '\n' ' '; }

keep_window 150 100 640 480 false
start_game
window_becomes 640x480+150+100
xdotool windowmove "$window" 60 70 windowsize "$window" 720 540
window_becomes 720x540+60+70
sleep 0.5  # the picture drawn again at the new size
import -window root "$out/window-place.png"
end_game
[[ $(kept_window) == "X=60 Y=70 Width=720 Height=540 Maximised=false " ]] ||
  fail "the window was kept as: $(kept_window)"

keep_window 3000 -900 2000 1500 true
start_game
window_becomes 1024x768+0+0
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_VERT ||
  fail "the window was not maximised: $(xprop -id "$window" _NET_WM_STATE)"
end_game
[[ $(kept_window) == "X=0 Y=0 Width=1024 Height=768 Maximised=true " ]] ||
  fail "the window was kept as: $(kept_window)"

if ! command -v openbox >/dev/null; then
  echo "The window came back where it was left, fitted to the screen and maximised; picture in $out"
  echo "(not tried under a window manager: openbox is not installed)"
  exit 0
fi
openbox --sm-disable >"$scratch/openbox.log" 2>&1 &
for _ in $(seq 1 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start: $(cat "$scratch/openbox.log")"

keep_window 150 100 640 480 false
places=()
kept=()
for start in 1 2 3; do
  start_game
  # The window manager frames the window, then it settles: the same place twice running.
  place=
  for _ in $(seq 1 30); do
    sleep 0.3
    measure_window "$window"
    [[ "${WIDTH}x$HEIGHT+$X+$Y" == "$place" ]] && break
    place="${WIDTH}x$HEIGHT+$X+$Y"
  done
  places+=("$place")
  if ((start == 1)); then
    import -window root "$out/window-place-framed.png"
    # Full screen and back: the same place again.
    xdotool key --window "$window" F11
    window_becomes 1024x768+0+0
    xdotool key --window "$window" F11
    window_becomes "${places[0]}"
  fi
  end_game
  kept+=("$(kept_window)")
done
[[ ${places[0]} == "${places[1]}" && ${places[1]} == "${places[2]}" ]] ||
  fail "under a window manager the window moved from start to start: ${places[*]}"
[[ ${kept[0]} == "${kept[1]}" && ${kept[1]} == "${kept[2]}" ]] ||
  fail "under a window manager the kept place moved from start to start: ${kept[*]}"
echo "The window came back where it was left, fitted to the screen and maximised, and under a window manager"
echo "stayed at ${places[0]} over three starts, kept as ${kept[0]}; pictures in $out"
