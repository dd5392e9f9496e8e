#!/usr/bin/env bash
# The installed game runs from a program folder it may not write to, writes nothing there,
# and leaves nothing behind in the folder it unpacks into.
#
# Root ignores file permissions, so as root the game runs as the unprivileged user
# "nobody" (setpriv); in any case the folder's listing and times are compared.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

prefix=$scratch/prefix
install_into "$prefix"
programs=$prefix/$PROGRAM_DIR
chmod -R a-w "$programs"

# Writable places of the player's own, kept apart so that anything left there shows.
for folder in runtime tmp home out; do mkdir -m 700 "$scratch/$folder"; done
as_player=()
if [[ $(id -u) -eq 0 ]] && command -v setpriv >/dev/null && id nobody >/dev/null 2>&1; then
  chmod 755 "$scratch"
  chown nobody "$scratch"/{runtime,tmp,home,out}
  as_player=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
  # A temporary folder below one that only root may enter leaves the listing check alone.
  "${as_player[@]}" test -r "$programs/res106.pak" || as_player=()
fi

listing() { find "$programs" -printf '%P %y %s %m %T@ %C@\n' | sort; }
before=$(listing)
XDG_RUNTIME_DIR=$scratch/runtime TMPDIR=$scratch/tmp HOME=$scratch/home \
  play_briefly "the game in a read-only folder" "$scratch/out/frame.png" "${as_player[@]}" "$prefix/bin/vuzla"
after=$(listing)
[[ $before == "$after" ]] || fail "the game changed its program folder:
$(diff <(echo "$before") <(echo "$after"))"

for folder in runtime tmp; do
  left=$(find "$scratch/$folder" -mindepth 1 -print -quit)
  [[ -z $left ]] || fail "the game left $left behind"
done
echo "read-only program folder: untouched${as_player:+ (run as nobody)}"
