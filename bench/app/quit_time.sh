#!/usr/bin/env bash
# Measures how long the game takes from a tap of Escape to its process being gone, in a
# real window on a virtual X display: RUNS runs (20 unless given), then the median and
# the longest in milliseconds.
#   quit_time.sh GAME [RUNS]
# The sound goes where SDL_AUDIODRIVER says (the dummy driver unless set; "pulseaudio"
# or "pipewire" with a sound server running measures the path players have).
set -euo pipefail
game=$1
runs=${2:-20}
audio=${SDL_AUDIODRIVER:-dummy}
source "$(dirname "$0")/../../tests/app/xvfb_support.sh"
start_virtual_display 1024x768
export SDL_AUDIODRIVER=$audio

now_ms() { date +%s%3N; }
times=()
for run in $(seq 1 "$runs"); do
  "$game" --no-dialog --windowed --seed "$run" >"$scratch/game.out" 2>"$scratch/game.err" &
  game_pid=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --class vuzla | head -n 1) ||
    fail "no game window appeared: $(cat "$scratch/game.err")"
  sleep 1.5  # the deal is under way, cards fly and sound
  start=$(now_ms)
  xdotool key --window "$window" Escape
  while kill -0 "$game_pid" 2>/dev/null && [[ $(ps -o stat= -p "$game_pid") != Z* ]]; do
    sleep 0.002
  done
  end=$(now_ms)
  wait "$game_pid" || fail "run $run ended with status $?: $(cat "$scratch/game.err")"
  game_pid=
  times+=($((end - start)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((runs / 2))]}
((runs % 2 == 0)) && median=$(((sorted[runs / 2 - 1] + sorted[runs / 2]) / 2))
echo "Escape to process gone, audio driver $audio, $runs runs: median ${median} ms, max ${sorted[-1]} ms"
echo "all: ${times[*]}"
