#!/usr/bin/env bash
# Frames per second and the share of one core while the computer players think, on a
# real window of a virtual X display, with Normal and with Expert opponents side by
# side. The options are kept as a player would keep them (Opponents= in the settings
# file the dialog reads); the dialog's start button starts the game, and the human's
# seat plays its first card by key (1, then Enter) as soon as its turn comes, so that
# nearly all the time is the computer seats' turns. The title shows the frame rate
# of the last 30 frames (--show-frame-rate); it is read ten times a second. The
# game draws no frames during its timed waits (after a capture, before the next
# hands), so a rate below 60 there is the wait, not the search: the rows of Normal,
# whose choice takes no time, show how often that happens.
#
#   bench/window/expert_turns.sh FOLDER [RULES [PLAYERS]]
#
# FOLDER holds a `vuzla` and its `res106.pak` (build/bin). RULES is Vuzla (the
# default), Pishti or Zing; PLAYERS 4 (the default) or 2. Screens: an 800 x 600
# window and 1920 x 1080 full screen; VUZLA_SCREENS chooses others, as in
# measure.sh. VUZLA_SECONDS (default 30) is the time measured on each screen,
# VUZLA_OPPONENTS (default "normal expert") the strengths measured.
# Needs Xvfb and xdotool.
set -euo pipefail

[[ $# -ge 1 ]] || { sed -n '2,22p' "$0"; exit 2; }
. "$(dirname "$0")/display.sh"
game=$1/vuzla
rules=${2:-Vuzla}
players=${3:-4}
screens=${VUZLA_SCREENS:-"800x600:window 1920x1080:full"}
seconds=${VUZLA_SECONDS:-30}
seed=${VUZLA_SEED:-3}
opponents=${VUZLA_OPPONENTS:-"normal expert"}

measure() {  # LABEL WINDOWED STRENGTH
  local label=$1 windowed=$2 strength=$3
  local home="$scratch/home-$windowed-$strength"
  rm -rf "$home"
  mkdir -p "$home/.config/vuzla"
  printf '[Game]\nRuleSet=%s\nPlayers=%s\nOpponents=%s\nWindowed=%s\nSound=false\n' \
    "$rules" "$players" "$strength" "$windowed" >"$home/.config/vuzla/vuzla.conf"
  HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_STATE_HOME=$home/.local/state XDG_CACHE_HOME=$home/.cache \
    "$game" --seed "$seed" --show-frame-rate >"$scratch/out" 2>"$scratch/err" &
  game_pid=$!
  local dialog
  dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Vuzla \(' | head -n 1) ||
    { echo "no options dialog: $(cat "$scratch/err")" >&2; exit 1; }
  sleep 0.5
  xdotool mousemove --window "$dialog" 392 528 mousedown 1
  sleep 0.1
  xdotool mouseup 1
  local window=
  for _ in $(seq 1 50); do
    for candidate in $(xdotool search --onlyvisible --class vuzla 2>/dev/null); do
      [[ $candidate != "$dialog" ]] && window=$candidate
    done
    [[ -n $window ]] && break
    sleep 0.2
  done
  [[ -n $window ]] || { echo "no game window: $(cat "$scratch/err")" >&2; exit 1; }
  sleep 2  # the first deal is laid out
  local before after samples=()
  before=$(cpu_ticks "$game_pid")
  local start=$EPOCHREALTIME
  local end=$(( ${start%.*} + seconds ))
  local n=0
  while (( ${EPOCHREALTIME%.*} < end )); do
    xdotool key --window "$window" 1 Return 2>/dev/null || true
    samples+=("$(xdotool getwindowname "$window" 2>/dev/null | sed -n 's/.*Frames per Second =\([0-9.]*\).*/\1/p')")
    n=$((n + 1))
    sleep 0.1
  done
  after=$(cpu_ticks "$game_pid")
  local elapsed
  elapsed=$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { print b - a }')
  kill "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  printf '%s\n' "${samples[@]}" | sed '/^$/d' | sort -n | awk -v label="$label" -v strength="$strength" -v d=$((after - before)) \
    -v t="$ticks_per_second" -v s="$elapsed" '
    { v[++n] = $1; sum += $1; if ($1 < 58) below++ }
    END {
      printf "%-18s %-8s %8d %8.1f %8.1f %8.1f %8.1f %9d %8.1f\n", label, strength, n, v[1], v[int(n * 0.05) + 1],
             v[int(n / 2) + 1], sum / n, below, 100 * d / t / s
    }'
}

printf '%-18s %-8s %8s %8s %8s %8s %8s %9s %8s\n' screen opponents samples min_fps p5_fps median mean "below_58" "cpu_%"
for entry in $screens; do
  size=${entry%%:*}
  kind=${entry##*:}
  if [[ $kind == window ]]; then
    start_display 1920x1080
    for strength in $opponents; do measure "$size window" true "$strength"; done
  else
    start_display "$size"
    for strength in $opponents; do measure "$size full" false "$strength"; done
  fi
  stop_display
done
echo "(fps: the title's frame rate, read ten times a second; cpu: per cent of one core"
echo " over the whole span; $rules, $players players, seed $seed)"
