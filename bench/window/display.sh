# Shared by the window benchmarks (sourced, not run).
#   start_display WIDTHxHEIGHT   starts Xvfb and exports DISPLAY
#   stop_display                 ends it
#   cpu_ticks PID                the processor time the process has used, in ticks
# $scratch is a private folder, removed at the end with Xvfb and $game_pid, if set, and
# with the folders in $leftovers. Ends the benchmark when Xvfb or xdotool is not installed.

for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed" >&2; exit 2; }
done

scratch=$(mktemp -d)
leftovers=("$scratch")
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "${leftovers[@]}"
}
trap cleanup EXIT

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { local f; read -ra f <"/proc/$1/stat"; echo $((f[13] + f[14])); }

start_display() {  # WIDTHxHEIGHT
  exec 3< <(Xvfb -displayfd 1 -screen 0 "$1x24" -nolisten tcp 2>"$scratch/xvfb.log")
  xvfb_pid=$!
  local display
  read -r -t 10 display <&3 || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$display"
}
stop_display() { kill "$xvfb_pid"; wait "$xvfb_pid" 2>/dev/null || true; xvfb_pid=; }
