# Shared by the packaging checks; sourced, not run.
#
# The test registration passes BUILD_DIR (the build folder), CMAKE_COMMAND, CPACK_COMMAND,
# APP_ID (the desktop entry's name), PROGRAM_DIR (where the programs go, below the prefix)
# and LAUNCHED_PROGRAMS (the programs with a link in bin/, separated by spaces).

set -euo pipefail

read -r -a LAUNCHED_PROGRAMS <<<"$LAUNCHED_PROGRAMS"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A fresh folder for this check, removed on every way out (also after chmod a-w).
scratch=$(mktemp -d)
# The rendered cards of the runs go with the scratch folder, not into the desktop's cache.
export XDG_CACHE_HOME=$scratch/cache
trap 'chmod -R u+w "$scratch" 2>/dev/null; rm -rf "$scratch"' EXIT

# install_into PREFIX: a complete installation, as a player's `cmake --install` makes it.
install_into() {
  "$CMAKE_COMMAND" --install "$BUILD_DIR" --prefix "$1" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; fail "cmake --install into $1 failed"; }
}

# play_briefly WHAT FRAME_PNG COMMAND...: starts the game through COMMAND without the
# options dialog, lets it show a few frames and end as after Escape; it must end by itself,
# successfully, and save one whole 800 x 600 frame to FRAME_PNG on the way.
play_briefly() {
  local what=$1 frame=$2
  shift 2
  local status=0
  timeout 60 "$@" --no-dialog --seed 7 --frames 12 --screenshot-at 10 "$frame" \
    >"$scratch/play.log" 2>&1 || status=$?
  if [[ $status -ne 0 ]]; then
    cat "$scratch/play.log" >&2
    fail "$what ended with status $status"
  fi
  [[ -s $frame ]] || fail "$what saved no frame"
  file -b "$frame" | grep -q '^PNG image data, 800 x 600' ||
    fail "$what saved no 800 x 600 frame: $(file -b "$frame")"
}
