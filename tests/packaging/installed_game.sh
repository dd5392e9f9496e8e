#!/usr/bin/env bash
# Installs into a fresh prefix and checks the result as a player's desktop would use it:
# the layout, the launchers, and the game started from bin/ and from the desktop entry.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

prefix=$scratch/prefix
install_into "$prefix"
programs=$prefix/$PROGRAM_DIR

# The archive lies beside the programs, byte for byte the one that was built.
cmp -s "$BUILD_DIR/bin/res106.pak" "$programs/res106.pak" || fail "res106.pak is not installed beside the programs"
# So does the options dialog's module, which the game loads from its own folder.
cmp -s "$BUILD_DIR/bin/libvuzla-dialog.so" "$programs/libvuzla-dialog.so" ||
  fail "libvuzla-dialog.so is not installed beside the programs"

# Each launcher is a relative link to its program, so the prefix can move.
for program in "${LAUNCHED_PROGRAMS[@]}"; do
  [[ -x $programs/$program && ! -L $programs/$program ]] || fail "$PROGRAM_DIR/$program is not an installed program"
  launcher=$prefix/bin/$program
  [[ -L $launcher ]] || fail "bin/$program is not a link"
  [[ $(readlink "$launcher") != /* ]] || fail "bin/$program links to an absolute path: $(readlink "$launcher")"
  [[ $(readlink -f "$launcher") == "$(readlink -f "$programs/$program")" ]] ||
    fail "bin/$program leads to $(readlink -f "$launcher"), not to $PROGRAM_DIR/$program"
done

# Every icon is a PNG of the size its folder names.
for size in 256 128 64 48; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
  [[ -f $icon ]] || fail "no ${size}x${size} icon"
  file -b "$icon" | grep -q "^PNG image data, $size x $size," || fail "the ${size}x${size} icon is $(file -b "$icon")"
done

for page in man6/vuzla.6 man1/vuzla-pak.1 man1/vuzla-pak-browser.1; do
  [[ -s $prefix/share/man/$page ]] || fail "no manual page $page"
done

# Started through the launcher, the game finds its archive through the link.
play_briefly "the game started as bin/vuzla" "$scratch/launcher.png" "$prefix/bin/vuzla"

# Started as the desktop does it: the Exec line, with the prefix's bin/ on the PATH.
desktop_entry=$prefix/share/applications/$APP_ID.desktop
exec_line=$(sed -n 's/^Exec=//p' "$desktop_entry")
[[ -n $exec_line ]] || fail "the desktop entry has no Exec line"
exec_line=${exec_line//%[fFuUick]/}
read -r -a exec_words <<<"$exec_line"
PATH=$prefix/bin:$PATH play_briefly "the game started from the desktop entry" "$scratch/desktop.png" "${exec_words[@]}"

# The archive tool runs installed too, and reads the installed archive.
"$prefix/bin/vuzla-pak" list "$programs/res106.pak" >"$scratch/entries" || fail "vuzla-pak cannot list the installed archive"
[[ $(wc -l <"$scratch/entries") -gt 100 ]] || fail "the installed archive lists only $(wc -l <"$scratch/entries") entries"
echo "installed game: layout, launchers and desktop entry work"
