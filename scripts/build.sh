#!/usr/bin/env bash
# Cross-compiles the installer twice from the same sources:
#   build/      the product, the 32-bit VantrelkitSetup.exe, with the checks of
#               its payloads and of its image;
#   build/x64/  a 64-bit build that the Wine tests drive, since some machines
#               (CI's among them) cannot run 32-bit programs at all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${BUILD_DIR:-$root/build}"
for arch in i686 x86_64; do
  tree="$build"
  [ "$arch" = x86_64 ] && tree="$build/x64"
  cmake -S "$root" -B "$tree" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-$arch.cmake" \
    -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build "$tree" -j "$(nproc)"
done
