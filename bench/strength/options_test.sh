#!/usr/bin/env bash
# The strength table's command line: --help prints the usage on standard output and
# plays nothing (status 0); an unknown option, a missing or wrong value prints the
# usage on standard error and plays nothing either (status 2).
#   options_test.sh PROGRAM
set -uo pipefail
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

"$program" --help >"$scratch/out" 2>"$scratch/err" || { echo "--help: exit $?"; exit 1; }
grep -q '^usage: vuzla-strength-table' "$scratch/out" || { echo "--help: no usage"; exit 1; }
grep -q -- '--setups' "$scratch/out" || { echo "--help: no --setups"; exit 1; }
if grep -q 'Share of matches' "$scratch/out"; then echo "--help played matches"; exit 1; fi

for wrong in '--bogus' '--matches' '--matches x' '--matches 0' '--threads -3' \
             '--setups zing3' '--setups zing2,' '--pairs hard-expert' '--matches 2 --seed'; do
  # shellcheck disable=SC2086  # each case is several words
  "$program" $wrong >"$scratch/out" 2>"$scratch/err"
  rc=$?
  [ "$rc" -eq 2 ] || { echo "$wrong: exit $rc"; exit 1; }
  grep -q '^usage: vuzla-strength-table' "$scratch/err" || { echo "$wrong: no usage"; exit 1; }
  [ ! -s "$scratch/out" ] || { echo "$wrong: wrote to standard output"; exit 1; }
done
# Output that never arrives (a full disk, a closed output) is a failure, with a reason.
for output in full closed; do
  for args in '--help' '--matches 2 --expert-matches 2 --threads 2 --setups zing2 --pairs hard-normal'; do
    # shellcheck disable=SC2086  # each case is several words
    if [ "$output" = full ]; then "$program" $args >/dev/full 2>"$scratch/err"; else "$program" $args >&- 2>"$scratch/err"; fi
    rc=$?
    [ "$rc" -eq 1 ] || { echo "$args to a $output output: exit $rc"; exit 1; }
    grep -q 'cannot write the output' "$scratch/err" || { echo "$args to a $output output: no reason"; exit 1; }
  done
done
echo "options checked"
