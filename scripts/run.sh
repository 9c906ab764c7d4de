#!/usr/bin/env bash
# Builds the installer and runs it under Wine: on the desktop when there is a
# display, otherwise on a virtual screen, saving a screenshot of it. Where the
# machine cannot run 32-bit programs, the 64-bit build of the same sources runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" = 0 ] && bash "$root/scripts/setup-machine.sh"
bash "$root/scripts/build.sh" >/dev/null

source "$root/scripts/wine-env.sh"
wine_loader=$VANTREL_WINE32 installer="$root/build/installer/VantrelkitSetup.exe"
if [ -z "$wine_loader" ]; then
  echo "This machine cannot run 32-bit programs: running the 64-bit build of the installer."
  wine_loader=$VANTREL_WINE installer="$root/build/x64-shipped/installer/VantrelkitSetup.exe"
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  make_prefix
  "$wine_loader" "$installer"
  exit
fi

trap stop_wine EXIT
start_virtual_screen
make_prefix
"$wine_loader" "$installer" &
for _ in $(seq 100); do
  xdotool search --name "Vantrelkit" >/dev/null 2>&1 && break
  sleep 0.2
done
sleep 1
shot="$root/build/installer-screenshot.png"
import -display "$DISPLAY" -window root "$shot"
echo "No display: the installer ran on the virtual screen $DISPLAY; its screenshot is $shot"
