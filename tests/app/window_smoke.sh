#!/usr/bin/env bash
# The game in a real window on a virtual X display: the options dialog starts it, it
# deals, takes the human's card from a mouse press, shows the pointer in its caption,
# ends on Escape with status 0, and leaves no file behind.
#   window_smoke.sh GAME OUTPUT_FOLDER
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is not installed.
set -euo pipefail
game=$1
out=$2
mkdir -p "$out"

for tool in Xvfb xdotool import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (Debian packages xvfb, xdotool, imagemagick)"
    exit 77
  fi
done

scratch=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() { echo "FAILED: $*" >&2; exit 1; }

# A display number of its own: Xvfb picks a free one and writes it to the pipe.
exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>"$scratch/xvfb.log")
xvfb_pid=$!
read -r -t 10 display <&3 || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
export DISPLAY=":$display"

# The game's private folder goes where this test can see it.
mkdir -m 700 "$scratch/run"
export TMPDIR="$scratch/run" XDG_RUNTIME_DIR="$scratch/run"
export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
unset QT_QPA_PLATFORM
"$game" --windowed --seed 5 >"$scratch/game.out" 2>"$scratch/game.err" &
game_pid=$!

# The options dialog first; its controls sit at fixed places, the start button at the
# bottom right.
dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vuzla \(' | head -n 1) ||
  fail "the options dialog did not appear: $(cat "$scratch/game.err")"
sleep 0.5
import -window root "$out/window-dialog.png"
xdotool mousemove --window "$dialog" 392 529 mousedown 1
sleep 0.1
xdotool mouseup 1

# The game's window: the program's visible window once the dialog has gone.
window=
for _ in $(seq 1 50); do
  for candidate in $(xdotool search --onlyvisible --class vuzla 2>/dev/null); do
    [[ $candidate != "$dialog" ]] && window=$candidate
  done
  [[ -n $window ]] && break
  sleep 0.2
done
[[ -n $window ]] || fail "no game window appeared: $(cat "$scratch/game.err")"
xdotool windowfocus "$window" 2>/dev/null || true

# Picture coordinates to the screen: the 800 x 600 picture is scaled into the window,
# keeping its shape, centred.
eval "$(xdotool getwindowgeometry --shell "$window")"  # X, Y, WIDTH, HEIGHT
to_screen() {  # x y -> screen x y
  awk -v x="$1" -v y="$2" -v wx="$X" -v wy="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = (w / 800 < h / 600) ? w / 800 : h / 600
    printf "%d %d\n", wx + (w - 800 * s) / 2 + x * s, wy + (h - 600 * s) / 2 + y * s }'
}
# The mean colour of a rectangle of the picture, as "red green blue" from 0 to 255.
mean_colour() {  # file x y width height
  local sx sy ex ey
  read -r sx sy < <(to_screen "$2" "$3")
  read -r ex ey < <(to_screen "$(($2 + $4))" "$(($3 + $5))")
  convert "$1" -crop "$((ex - sx))x$((ey - sy))+$sx+$sy" -resize '1x1!' -depth 8 \
    -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
# The left strip of the human's first card, where only that card lies.
first_card_strip() { mean_colour "$1" 70 440 25 120; }
# The table's cloth is green; no card is.
is_cloth() { local r g b; read -r r g b <<<"$1"; ((g > r + 40 && g > b + 20)); }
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

# Press on the first card until the human's turn takes it.
read -r press_x press_y < <(to_screen 80 500)
played=0
for _ in $(seq 1 80); do
  xdotool mousemove "$press_x" "$press_y" mousedown 1
  sleep 0.1
  xdotool mouseup 1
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

# In a window the caption shows the pointer, where the press left it, and the frame rate.
caption=$(xdotool getwindowname "$window")
caption_form='^   ([0-9]+)   ([0-9]+)    Frames per Second =[0-9]*\.[0-9]$'
[[ $caption =~ $caption_form ]] || fail "the caption is \"$caption\""
((BASH_REMATCH[1] >= 79 && BASH_REMATCH[1] <= 81 && BASH_REMATCH[2] >= 499 && BASH_REMATCH[2] <= 501)) ||
  fail "the caption \"$caption\" does not show the pointer at 80, 500"
xdotool windowfocus "$window" 2>/dev/null || true
xdotool keydown Escape
sleep 0.2
xdotool keyup Escape
status=0
timeout 10 tail --pid="$game_pid" -f /dev/null || fail "the game did not end on Escape"
wait "$game_pid" || status=$?
game_pid=
((status == 0)) || fail "the game ended with status $status: $(cat "$scratch/game.err")"
[[ -z $(ls -A "$scratch/run") ]] || fail "files were left behind: $(ls -A "$scratch/run")"
echo "The game played a card in a real window and left nothing behind; pictures in $out"
