#!/usr/bin/env bash
# The installed desktop entry, metainfo and manual pages pass their validators and name
# each other consistently: what the entry and the metainfo refer to is installed.
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

prefix=$scratch/prefix
install_into "$prefix"
share=$prefix/share
desktop_entry=$share/applications/$APP_ID.desktop
metainfo=$share/metainfo/$APP_ID.metainfo.xml

desktop-file-validate "$desktop_entry" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli refuses the metainfo"

entry_value() { sed -n "s/^$1=//p" "$desktop_entry"; }
[[ $(entry_value Icon) == "$APP_ID" ]] || fail "the desktop entry names the icon $(entry_value Icon), not $APP_ID"
[[ $(entry_value Exec) == vuzla* && -L $prefix/bin/vuzla ]] || fail "the Exec line $(entry_value Exec) starts no installed launcher"
grep -q "<id>$APP_ID</id>" "$metainfo" || fail "the metainfo's id is not $APP_ID"
grep -q "<launchable type=\"desktop-id\">$APP_ID.desktop</launchable>" "$metainfo" ||
  fail "the metainfo does not launch $APP_ID.desktop"
grep -q '<release version="[0-9]' "$metainfo" || fail "the metainfo's release has no version filled in"
for binary in $(sed -n 's:.*<binary>\(.*\)</binary>.*:\1:p' "$metainfo"); do
  [[ -x $prefix/bin/$binary ]] || fail "the metainfo provides $binary, which is not installed"
done

# groff (Debian package groff-base) reports every unknown macro, bad escape and layout
# problem as a warning.
for page in "$share"/man/man*/*; do
  if grep -q '@[A-Z_]*@' "$page"; then fail "$(basename "$page") has a value left unfilled"; fi
  if command -v groff >/dev/null; then
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [[ -z $warnings ]] || fail "groff warns about $(basename "$page"): $warnings"
  fi
done
command -v groff >/dev/null || echo "groff is missing (package groff-base): manual pages only checked for unfilled values"
echo "desktop entry, metainfo and manual pages: valid and consistent"
