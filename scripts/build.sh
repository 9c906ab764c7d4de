#!/usr/bin/env bash
# Cross-compiles the installer from the same sources into three trees:
#   build/             the product: the 32-bit VantrelkitSetup.exe, with the
#                      checks of its payloads and of its image;
#   build/x64-shipped/ the same product built with the same settings, only
#                      64-bit: the image the Wine tests drive, since some
#                      machines (CI's among them) cannot run 32-bit programs;
#   build/x64/         the 64-bit test tree: unit tests, the end-to-end driver
#                      of build/x64-shipped's image, and the benchmark, which
#                      reads the start-up step recorder that this tree alone
#                      has. Its test programs need the posix thread model.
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
build_tree "$build/x64-shipped" x86_64
build_tree "$build/x64" x86_64 -DMINGW_THREAD_MODEL=posix -DVANTREL_SHIPPED_TREE="$build/x64-shipped" \
  -DVANTREL_STARTUP_TIMES_RECORDER=ON
