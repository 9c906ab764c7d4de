#!/usr/bin/env bash
# Cross-compiles the installer twice from the same sources:
#   build/      the product, the 32-bit VantrelkitSetup.exe, with the checks of
#               its payloads and of its image;
#   build/x64/  a 64-bit build that the Wine tests drive, since some machines
#               (CI's among them) cannot run 32-bit programs at all; it alone
#               has the start-up step recorder, which the benchmark reads.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
# build_tree <tree> <arch> [<cmake option> ...]
build_tree() {
  local tree=$1 arch=$2
  shift 2
  cmake -S "$root" -B "$tree" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
  cmake --build "$tree" -j "$(nproc)"
}
build_tree "$build" i686
build_tree "$build/x64" x86_64 -DVANTREL_STARTUP_TIMES_RECORDER=ON
