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
# The product's checks, then the Wine tests of the 64-bit build. A call that
# finds no test fails rather than passing on nothing.
status=0
for tree in "$root/build" "$root/build/x64"; do
  (cd "$tree" && ctest --output-on-failure --no-tests=error --timeout 900 "$@") || status=1
done

# The shipped 32-bit installer, driven by a 32-bit build of the end-to-end
# groups in a win32 prefix of its own, where the machine runs 32-bit programs.
# GoogleTest needs the posix thread model, which the shipped image does without,
# so the drivers have a tree of their own.
if [ -n "$VANTREL_WINE32" ]; then
  drivers="$root/build/drivers32"
  cmake -S "$root" -B "$drivers" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DMINGW_THREAD_MODEL=posix \
    -DVANTREL_SHIPPED_TREE="$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$drivers" -j "$(nproc)" --target e2e_tests e2e_marker >/dev/null
  (
    export WINEPREFIX="$VANTREL_SCRATCH/prefix32" WINEARCH=win32 VANTREL_WINE="$VANTREL_WINE32"
    trap 'wineserver -k 2>/dev/null; wineserver -w 2>/dev/null' EXIT
    make_prefix
    cd "$drivers" && ctest --output-on-failure --no-tests=error --timeout 900 "$@"
  ) || status=1
else
  echo "This machine cannot run 32-bit programs: the end-to-end tests of the shipped 32-bit installer are skipped."
fi
exit $status
