#!/usr/bin/env bash
# Builds the installer and runs it under Wine: on the desktop when there is a
# display, otherwise on a virtual screen, saving a screenshot of it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" = 0 ] && bash "$root/scripts/setup-machine.sh"
bash "$root/scripts/build.sh"

source "$root/scripts/wine-env.sh"
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  make_prefix
  wine "$root/build/installer/VantrelkitSetup.exe"
  exit
fi

trap stop_wine EXIT
start_virtual_screen
make_prefix
wine "$root/build/installer/VantrelkitSetup.exe" &
installer=$!
sleep 4
shot="$root/build/installer-screenshot.png"
import -display "$DISPLAY" -window root "$shot"
echo "No display: the installer runs on the virtual screen $DISPLAY; screenshot saved to $shot"
kill "$installer" 2>/dev/null || true
