#!/usr/bin/env bash
# The game on a real window of a virtual X display (no GPU: software drawing), measured
# from outside: per cent of one core while cards fly, while the game waits for the
# human's card and while paused; frames per second while cards fly (from the first frame,
# and later in the deal); the time from the start to the first table frame, with an empty
# and with a filled picture cache; the peak memory while playing. The shares while cards
# fly and the peak memory are measured with a filled cache and again on a first start, with
# an empty one. Several builds can be measured in one run, side by side.
#
#   bench/window/measure.sh NAME=FOLDER [NAME=FOLDER...]
#
# Each FOLDER holds a `vuzla` and its `res106.pak` (build/bin, or a copy of an older
# build). Screens: an 800 x 600 and a 1920 x 1080 window, 1920 x 1080 and 3840 x 2160
# full screen; set VUZLA_SCREENS to measure fewer, e.g. VUZLA_SCREENS="1920x1080:full".
# A window of another size than 800 x 600 needs a build that knows --window-size (its
# figures are "-" otherwise); windows open on a 1920 x 1080 display, or on one of their
# own size when larger.
# Needs Xvfb and xdotool.
set -euo pipefail

[[ $# -ge 1 ]] || { sed -n '2,15p' "$0"; exit 2; }
. "$(dirname "$0")/display.sh"

screens=${VUZLA_SCREENS:-"800x600:window 1920x1080:window 1920x1080:full 3840x2160:full"}
seed=${VUZLA_SEED:-3}
# When the human's first turn has surely come (seconds after the first frame), for
# the seed above, and how long each share of the processor is measured.
human_turn_after=${VUZLA_HUMAN_TURN_AFTER:-9}
span=3

# The first frame is told by its screenshot appearing. The game writes a file to the disk
# before it replaces the old one (fsync), which on a busy disk takes tens of
# milliseconds that are not the game's start-up; in memory it takes none.
if [[ -d /dev/shm && -w /dev/shm ]]; then shots=$(mktemp -d -p /dev/shm); else shots=$scratch; fi
leftovers+=("$shots")
first_shot="$shots/first.bmp"
now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
# A pipe nobody writes to: reading it with a time-out sleeps without a new process.
mkfifo "$scratch/never"
exec 9<>"$scratch/never"
# Per cent of one core over $span seconds.
cpu_share() {
  local before after
  before=$(cpu_ticks "$1")
  sleep "$span"
  after=$(cpu_ticks "$1")
  awk -v d=$((after - before)) -v t="$ticks_per_second" -v s="$span" \
    'BEGIN { printf "%.1f", 100 * d / t / s }'
}
peak_mib() { awk '/VmHWM/ { printf "%.0f", $2 / 1024 }' "/proc/$1/status"; }
# The process and every process it started: a share of the game's work done by a helper
# process counts as the game's. The processor time of helpers that ended is in the
# game's own figures for its children; the peak is the largest of any one process.
tree_pids() { echo "$1"; local child; for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do tree_pids "$child"; done; }
tree_ticks() {
  local total=0 pid f
  read -ra f <"/proc/$1/stat"
  total=$((f[13] + f[14] + f[15] + f[16]))
  for pid in $(tree_pids "$1"); do
    [[ $pid == "$1" ]] && continue
    read -ra f <"/proc/$pid/stat" 2>/dev/null || continue
    total=$((total + f[13] + f[14]))
  done
  echo "$total"
}
tree_cpu_share() {
  local before after
  before=$(tree_ticks "$1")
  sleep "$span"
  after=$(tree_ticks "$1")
  awk -v d=$((after - before)) -v t="$ticks_per_second" -v s="$span" \
    'BEGIN { printf "%.1f", 100 * d / t / s }'
}
tree_peak_mib() {
  local most=0 pid m
  for pid in $(tree_pids "$1"); do
    m=$(peak_mib "$pid" 2>/dev/null) || continue
    ((m > most)) && most=$m
  done
  echo "$most"
}

# Starts the game; GAME_START := the moment, in ms. Arguments go to the game.
launch() {
  local game=$1; shift
  GAME_START=$(now_ms)
  "$game" --no-dialog --seed "$seed" $mode_args "$@" >"$scratch/out" 2>"$scratch/err" &
  game_pid=$!
}
# Waits for FILE to appear; prints the ms since GAME_START, or "-" after 20 s.
wait_for_file() {
  local limit=$(($(now_ms) + 20000))
  while [[ ! -e $1 ]]; do
    (($(now_ms) > limit)) && { echo "-"; return; }
    read -rt 0.002 -u 9 || true
  done
  echo $(($(now_ms) - GAME_START))
}
finish() { kill "$game_pid" 2>/dev/null || true; wait "$game_pid" 2>/dev/null || true; game_pid=; }

first_frame_ms() {  # GAME CACHE_FOLDER
  rm -f "$first_shot"
  XDG_CACHE_HOME=$2 VUZLA_STARTUP_TIMES=1 launch "$1" --frames 2 --screenshot-at 1 "$first_shot"
  echo "$GAME_START" >"$scratch/start"
  wait_for_file "$first_shot"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
}
# After first_frame_ms: the ms from the start to the first picture in the window, the
# table shown still while the pictures are made or the first frame, as the game told
# it; "-" from a build that does not tell.
first_shown_ms() {
  awk -v start="$(cat "$scratch/start")" '$1 == "vuzla" && $2 == "start-up" && ($4 " " $5 == "table shown" || $4 " " $5 " " $6 == "first frame shown") {
      split($3, t, "."); printf "%d\n", t[1] * 1000 + t[2] - start; found = 1; exit }
    END { if (!found) print "-" }' "$scratch/err"
}

row() { printf '%-10s %-16s %7s %12s %8s %9s %7s %8s %11s %11s %12s %9s %15s\n' "$@"; }

# Milliseconds from the screenshot of frame FIRST to the end of the game after frame
# LAST, or "-".
ms_between() {  # GAME CACHE FIRST LAST
  rm -f "$first_shot"
  XDG_CACHE_HOME=$2 launch "$1" --frames "$4" --screenshot-at "$3" "$first_shot"
  local first
  first=$(wait_for_file "$first_shot")
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  if [[ $first == - ]]; then echo -; else echo $(($(now_ms) - GAME_START - first)); fi
}

measure() {  # NAME GAME
  local name=$1 game=$2 cache="$scratch/cache-$1"
  if [[ $mode_args == *--window-size* ]] && ! "$game" --help | grep -q -- --window-size; then
    row "$name" "$label" - - - - - - - - - - -
    return
  fi
  rm -rf "$cache"
  mkdir -p "$cache"
  local empty filled shown
  empty=$(first_frame_ms "$game" "$cache")
  shown=$(first_shown_ms)
  filled=$(first_frame_ms "$game" "$cache")

  # Frames per second while the first deal flies: 121 frames, timed from the first
  # (which holds the window's first presentation, the sharp pictures taking over and the
  # game's ending); and, once they are over, the rate of frames 181 to 301: the time
  # from frame 61 to the end after frame 301 less that to the end after frame 181.
  local first fps fps_later short long
  first=$(ms_between "$game" "$cache" 1 121)
  fps=$(awk -v t="$first" 'BEGIN { if (t == "-" || t <= 0) print "-"; else printf "%.0f", 120000 / t }')
  short=$(ms_between "$game" "$cache" 61 181)
  long=$(ms_between "$game" "$cache" 61 301)
  fps_later=$(awk -v s="$short" -v l="$long" \
    'BEGIN { if (s == "-" || l == "-" || l <= s) print "-"; else printf "%.1f", 120000 / (l - s) }')

  # A first start: cards fly while the pictures for the screen are made, or after.
  local fresh="$scratch/cache-$1-fresh" flying_empty peak_empty
  rm -rf "$fresh"
  mkdir -p "$fresh"
  rm -f "$first_shot"
  XDG_CACHE_HOME=$fresh launch "$game" --screenshot-at 1 "$first_shot"
  first=$(wait_for_file "$first_shot")
  sleep 0.3
  flying_empty=$(tree_cpu_share "$game_pid")
  peak_empty=$(tree_peak_mib "$game_pid")
  finish
  rm -rf "$fresh"

  rm -f "$first_shot"
  XDG_CACHE_HOME=$cache launch "$game" --screenshot-at 1 "$first_shot"
  first=$(wait_for_file "$first_shot")
  sleep 0.3
  local flying waiting paused peak
  flying=$(tree_cpu_share "$game_pid")
  local until=$((GAME_START + first + human_turn_after * 1000))
  while (($(now_ms) < until)); do sleep 0.1; done
  waiting=$(cpu_share "$game_pid")
  peak=$(tree_peak_mib "$game_pid")
  local window
  window=$(xdotool search --onlyvisible --class vuzla | head -n 1)
  xdotool windowfocus "$window" 2>/dev/null || true
  xdotool key --window "$window" p
  sleep 0.5
  paused=$(cpu_share "$game_pid")
  finish
  row "$name" "$label" "$flying" "$flying_empty" "$fps" "$fps_later" "$waiting" "$paused" "$shown" "$empty" \
    "$filled" "$peak" "$peak_empty"
}

row build screen "fly_%" fly_empty_% fly_fps fps_later "wait_%" "pause_%" shown_empty first_empty first_filled \
  peak_MiB peak_empty_MiB
for entry in $screens; do
  size=${entry%%:*}
  kind=${entry##*:}
  if [[ $kind == window ]]; then
    width=${size%%x*}
    height=${size##*x}
    if ((width > 1920 || height > 1080)); then start_display "$size"; else start_display 1920x1080; fi
    mode_args=--windowed
    [[ $size == 800x600 ]] || mode_args="--window-size $size"
    label="$size window"
  else
    start_display "$size"
    mode_args=
    label="$size full"
  fi
  for build in "$@"; do
    measure "${build%%=*}" "${build#*=}/vuzla"
  done
  stop_display
done
echo "(%: per cent of one core, the game's and its helpers'; fly_empty, peak_empty: on a first start;"
echo " fly_fps: frames 1 to 121 of the first deal; fps_later: frames 181 to 301;"
echo " shown_empty: ms from a first start to the first picture in the window (the table still, or the"
echo " first frame); first_*: ms from start to the first table frame;"
echo " cache: \$XDG_CACHE_HOME, empty then filled; peak: highest resident memory while playing)"
