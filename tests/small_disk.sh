#!/usr/bin/env bash
# A small disk for the tests that fill one: a fresh tmpfs of the given size,
# mapped as a drive of the Wine prefix in $WINEPREFIX.
#   small_disk.sh mount <mount point> <size> <drive>   e.g. ... 12m q:
#   small_disk.sh unmount <mount point> <drive>
# Mounting needs root. Where the machine refuses it, this says so and leaves
# the drive unmapped: the tests that need it then skip, saying why.
set -uo pipefail
action=$1 mount_point=$2

unmount() {
  local drive=${1,,}  # Wine knows drives by lowercase names
  [ -n "${WINEPREFIX:-}" ] && rm -f "$WINEPREFIX/dosdevices/$drive"
  if mountpoint -q "$mount_point"; then umount "$mount_point"; fi
}

case $action in
  mount)
    size=$3 drive=$4
    unmount "$drive"  # a disk left over from a run that was cut short
    if [ -z "${WINEPREFIX:-}" ] || [ ! -d "$WINEPREFIX/dosdevices" ]; then
      echo "no small disk: no Wine prefix in \$WINEPREFIX to map it into"
      exit 0
    fi
    mkdir -p "$mount_point"
    if ! error=$(mount -t tmpfs -o "size=$size" vantrel_small_disk "$mount_point" 2>&1); then
      echo "no small disk: this machine refused to mount a $size tmpfs at $mount_point: $error"
      exit 0
    fi
    ln -s "$mount_point" "$WINEPREFIX/dosdevices/${drive,,}"
    echo "a $size tmpfs at $mount_point is drive $drive of $WINEPREFIX"
    ;;
  unmount)
    unmount "$3"
    ;;
  *)
    echo "usage: $0 mount <mount point> <size> <drive> | unmount <mount point> <drive>" >&2
    exit 2
    ;;
esac
