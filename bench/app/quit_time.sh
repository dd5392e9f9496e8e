#!/usr/bin/env bash
# Measures how long the game takes from a tap of Escape to its process being gone, in a
# real window on a virtual X display: RUNS runs (20 unless given), then the median and
# the longest in milliseconds.
#   quit_time.sh GAME [RUNS] [dummy|pulseaudio]
# With "dummy" (the default) the sound goes to SDL's dummy driver; with "pulseaudio" a
# PulseAudio server of its own is started for the runs, playing into a null sink, and
# the game plays through it as on a desktop.
set -euo pipefail
game=$1
runs=${2:-20}
audio=${3:-dummy}
source "$(dirname "$0")/../../tests/app/xvfb_support.sh"
start_virtual_display 1024x768
export SDL_AUDIODRIVER=$audio
pulse_pid=
if [[ $audio == pulseaudio ]]; then
  command -v pulseaudio >/dev/null || fail "pulseaudio is not installed (Debian package pulseaudio)"
  mkdir -m 700 "$scratch/pulse"
  HOME=$scratch/pulse PULSE_RUNTIME_PATH=$scratch/pulse pulseaudio --daemonize=no -n \
    --exit-idle-time=-1 -L module-null-sink -L "module-native-protocol-unix socket=$scratch/pulse/native" \
    --log-target=stderr 2>"$scratch/pulse.log" &
  pulse_pid=$!
  trap '[[ -n $pulse_pid ]] && kill "$pulse_pid" 2>/dev/null; cleanup' EXIT
  export PULSE_SERVER=unix:$scratch/pulse/native
  for _ in $(seq 1 50); do
    [[ -S $scratch/pulse/native ]] && break
    sleep 0.1
  done
  [[ -S $scratch/pulse/native ]] || fail "the sound server did not start: $(cat "$scratch/pulse.log")"
fi

now_ms() { date +%s%3N; }
times=()
for run in $(seq 1 "$runs"); do
  "$game" --no-dialog --windowed --seed "$run" >"$scratch/game.out" 2>"$scratch/game.err" &
  game_pid=$!
  window=$(timeout 10 xdotool search --sync --onlyvisible --class vuzla | head -n 1) ||
    fail "no game window appeared: $(cat "$scratch/game.err")"
  sleep 1.5  # the deal is under way, cards fly and sound
  if [[ -n $pulse_pid ]] && ! pactl list short clients 2>/dev/null | grep -q vuzla; then
    fail "the game is not playing through the sound server"
  fi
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
