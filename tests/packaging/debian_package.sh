#!/usr/bin/env bash
# Builds the .deb as a release does (cpack -G DEB) and checks what it declares and holds.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

# Packed into the scratch folder, so that the build folder stays as it was.
(cd "$BUILD_DIR" && "$CPACK_COMMAND" -G DEB --config CPackConfig.cmake -B "$scratch") >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log" >&2; fail "cpack -G DEB failed"; }
debs=("$scratch"/vuzla_*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "cpack made no single vuzla_*.deb: ${debs[*]}"
deb=${debs[0]}

field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == vuzla ]] || fail "the package is called $(field Package)"
[[ $(field Section) == games ]] || fail "the package's section is $(field Section)"
[[ -n $(field Maintainer) ]] || fail "the package names no maintainer"
[[ -n $(field Description) ]] || fail "the package has no description"

# dpkg-shlibdeps must have found every library the programs link.
depends=$(field Depends)
depended_packages=$(tr ',|' '\n\n' <<<"$depends" | awk '{ print $1 }')
for library in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0 librsvg2-2 libqt6core6 libqt6gui6 libqt6widgets6 libstdc++6 fonts-urw-base35; do
  grep -qxF "$library" <<<"$depended_packages" || fail "Depends does not name $library: $depends"
done

contents=$(dpkg-deb -c "$deb" | awk '{ $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }')
expect_in_package() {
  grep -qxF -- "$1" <<<"$contents" || fail "the package does not hold $1"
}
for program in "${LAUNCHED_PROGRAMS[@]}"; do
  expect_in_package "./usr/$PROGRAM_DIR/$program"
  expect_in_package "./usr/bin/$program -> ../$PROGRAM_DIR/$program"
done
expect_in_package "./usr/$PROGRAM_DIR/res106.pak"
expect_in_package "./usr/$PROGRAM_DIR/libvuzla-dialog.so"  # the game loads the dialog from beside it
expect_in_package "./usr/share/applications/$APP_ID.desktop"
expect_in_package "./usr/share/metainfo/$APP_ID.metainfo.xml"
for size in 256 128 64 48; do
  expect_in_package "./usr/share/icons/hicolor/${size}x${size}/apps/$APP_ID.png"
done
for page in man6/vuzla.6 man1/vuzla-pak.1 man1/vuzla-pak-browser.1; do
  expect_in_package "./usr/share/man/$page"
done
echo "Debian package: $(basename "$deb"), Depends: $depends"
