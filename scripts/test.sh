#!/usr/bin/env bash
# Builds everything and runs every test: unit tests under Wine and the
# end-to-end tests that drive the real installer on a virtual screen.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" = 0 ] && bash "$root/scripts/setup-machine.sh"
bash "$root/scripts/build.sh"

# Tests get a prefix of their own, made afresh for each run.
export VANTREL_SCRATCH="${VANTREL_SCRATCH:-$root/build/test-wine}"
rm -rf "$VANTREL_SCRATCH"
source "$root/scripts/wine-env.sh"
trap stop_wine EXIT
start_virtual_screen
make_prefix
# The product's checks, then the Wine tests of the 64-bit build.
status=0
for tree in "$root/build" "$root/build/x64"; do
  (cd "$tree" && ctest --output-on-failure --timeout 900 "$@") || status=1
done
exit $status
