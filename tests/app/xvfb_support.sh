# Shared by the tests that run the game on a virtual X display (sourced, not run).
#   start_virtual_display WIDTHxHEIGHT   starts Xvfb and exports DISPLAY
#   fail MESSAGE                         ends the test as failed
#   mean_colour FILE X Y WIDTH HEIGHT    "red green blue" (0 to 255) of a screen rectangle
#   measure_window WINDOW                X, Y, WIDTH, HEIGHT := the window's place on screen
#   to_screen X Y                        a picture position to the screen, in that window
#   picture_colour FILE X Y WIDTH HEIGHT mean_colour of a rectangle of the picture
#   is_cloth "R G B"                     the table's green cloth (no card is green)
#   find_game_window DIALOG              window := the program's visible window but DIALOG
#   game_ended_cleanly                   waits for $game_pid; fails unless it ended with status 0
# $scratch is a private folder, removed at the end with Xvfb and $game_pid, if set; the
# game's home ($HOME) lies inside it.
# Exits 77 (skipped) when Xvfb, xdotool or ImageMagick is not installed.

for tool in Xvfb xdotool xprop import convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (Debian packages xvfb, xdotool, x11-utils, imagemagick)"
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

game_ended_cleanly() {
  local status=0
  wait "$game_pid" || status=$?
  game_pid=
  ((status == 0)) || fail "the game ended with status $status: $(cat "$scratch/game.err")"
}

# A display number of its own: Xvfb picks a free one and writes it to the pipe.
start_virtual_display() {
  exec 3< <(Xvfb -displayfd 1 -screen 0 "$1x24" -nolisten tcp 2>"$scratch/xvfb.log")
  xvfb_pid=$!
  local display
  read -r -t 10 display <&3 || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
  export DISPLAY=":$display"
  # The game's private folder goes where the test can see it.
  mkdir -m 700 "$scratch/run"
  export TMPDIR="$scratch/run" XDG_RUNTIME_DIR="$scratch/run" XDG_CACHE_HOME="$scratch/cache"
  # What the game keeps between runs goes to a home of the test's own, never the tester's.
  mkdir "$scratch/home"
  export HOME="$scratch/home"
  unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME
  export SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy
  unset QT_QPA_PLATFORM
}

mean_colour() {
  convert "$1" -crop "$4x$5+$2+$3" -resize '1x1!' -depth 8 \
    -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

is_cloth() { local r g b; read -r r g b <<<"$1"; ((g > r + 40 && g > b + 20)); }

measure_window() { eval "$(xdotool getwindowgeometry --shell "$1")"; }

# The 800 x 600 picture is scaled into the window, keeping its shape, centred.
to_screen() {
  awk -v x="$1" -v y="$2" -v wx="$X" -v wy="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
    s = (w / 800 < h / 600) ? w / 800 : h / 600
    printf "%d %d\n", wx + (w - 800 * s) / 2 + x * s, wy + (h - 600 * s) / 2 + y * s }'
}

picture_colour() {
  local sx sy ex ey
  read -r sx sy < <(to_screen "$2" "$3")
  read -r ex ey < <(to_screen "$(($2 + $4))" "$(($3 + $5))")
  mean_colour "$1" "$sx" "$sy" "$((ex - sx))" "$((ey - sy))"
}

find_game_window() {
  window=
  for _ in $(seq 1 50); do
    for candidate in $(xdotool search --onlyvisible --class vuzla 2>/dev/null); do
      [[ $candidate != "$1" ]] && window=$candidate
    done
    [[ -n $window ]] && return
    sleep 0.2
  done
  fail "no game window appeared: $(cat "$scratch/game.err")"
}
