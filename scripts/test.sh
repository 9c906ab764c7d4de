#!/usr/bin/env bash
# Builds everything and runs every test: unit tests under Wine and the
# end-to-end tests that drive the real installer on a virtual screen.
# Arguments go to every ctest call (e.g. -R e2e_startup).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" = 0 ] && bash "$root/scripts/setup-machine.sh"
bash "$root/scripts/build.sh"

# Tests get prefixes of their own, made afresh for each run: each Wine test
# group copies the template made here, and runs beside the others on a
# screen of its own (tests/own_wine.sh).
export VANTREL_SCRATCH="${VANTREL_SCRATCH:-$root/build/test-wine}"
rm -rf "$VANTREL_SCRATCH"
source "$root/scripts/wine-env.sh"
trap stop_wine EXIT
# The template's wineserver ends before the groups copy it, so that the copy
# is whole.
make_template_prefix() {
  make_prefix
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
}
make_template_prefix
jobs=$(nproc)
run_tests() {
  (cd "$1" && ctest --output-on-failure --no-tests=error --timeout 900 -j "$jobs" "${@:2}")
}

# The product's checks in both product trees, then the Wine tests of the
# 64-bit test tree, which drive build/x64-shipped's image. A call that finds
# no test fails rather than passing on nothing.
status=0
for tree in "$root/build" "$root/build/x64-shipped" "$root/build/x64"; do
  run_tests "$tree" "$@" || status=1
done

# The shipped 32-bit installer, driven by a 32-bit build of the end-to-end
# groups in a win32 prefix of its own, where the machine runs 32-bit programs.
# GoogleTest needs the posix thread model, which the shipped image does without,
# so the drivers have a tree of their own.
if [ -n "$VANTREL_WINE32" ]; then
  drivers="$root/build/drivers32"
  cmake -S "$root" -B "$drivers" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DMINGW_THREAD_MODEL=posix \
    -DVANTREL_SHIPPED_TREE="$root/build" -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$drivers" -j "$(nproc)" --target e2e_tests e2e_marker gtest_main_skips >/dev/null
  (
    export WINEPREFIX="$VANTREL_SCRATCH/prefix32" WINEARCH=win32 VANTREL_WINE="$VANTREL_WINE32"
    make_template_prefix
    run_tests "$drivers" "$@"
  ) || status=1
else
  echo "This machine cannot run 32-bit programs: the end-to-end tests of the shipped 32-bit installer are skipped."
fi
exit $status
