#!/usr/bin/env bash
# A small disk for the tests that fill one: a fresh tmpfs of the given size,
# which tests/own_wine.sh maps as a drive of a test group's Wine prefix.
#   small_disk.sh mount <mount point> <size>   e.g. ... 12m
#   small_disk.sh unmount <mount point>
# Mounting needs root. Where the machine refuses it, this says so and the
# tests that need the disk skip, saying why; on CI ($VANTREL_CI set) the
# refusal fails, as does every other fault here.
set -uo pipefail
action=$1 mount_point=$2

unmount() {
  if mountpoint -q "$mount_point"; then umount "$mount_point" || return 1; fi
}

case $action in
  mount)
    size=$3
    unmount || { echo "cannot unmount the small disk left over at $mount_point"; exit 1; }
    mkdir -p "$mount_point" || exit 1
    if ! error=$(mount -t tmpfs -o "size=$size" vantrel_small_disk "$mount_point" 2>&1); then
      echo "no small disk: this machine refused to mount a $size tmpfs at $mount_point: $error"
      [ -n "${VANTREL_CI:-}" ] && { echo "CI must run the tests that fill a small disk"; exit 1; }
      exit 0
    fi
    echo "a $size tmpfs is mounted at $mount_point"
    ;;
  unmount)
    unmount
    ;;
  *)
    echo "usage: $0 mount <mount point> <size> | unmount <mount point>" >&2
    exit 2
    ;;
esac
