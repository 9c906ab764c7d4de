#!/usr/bin/env bash
# own_wine.sh <group> [--32-bit] [--small-disk <mount point> <drive>] <command>...
#
# Runs one Wine test group in a Wine prefix, a home and on a virtual screen of
# its own, so that groups can run side by side: nothing a group leaves behind
# (the INI record, links, windows, the foreground) reaches another. The prefix
# is a copy of the one scripts/test.sh made ($WINEPREFIX), with its own
# wineserver; all of it is removed afterwards.
#   --32-bit      the command is a 32-bit program: skipped (77) where the
#                 machine cannot run 32-bit programs ($VANTREL_WINE32 empty)
#   --small-disk  maps the tmpfs that small_disk.sh mounted as <drive>; where
#                 the mount was refused the tests that need it skip, saying
#                 why, but a mapping that does not reach the mount fails
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
group=$1
shift
needs_32_bit=false small_disk="" drive=""
while :; do
  case ${1:-} in
    --32-bit) needs_32_bit=true; shift ;;
    --small-disk) small_disk=$2 drive=${3,,}; shift 3 ;;  # Wine knows drives by lowercase names
    *) break ;;
  esac
done
if $needs_32_bit && [ -z "${VANTREL_WINE32:-}" ]; then
  echo "skipped: this machine cannot run 32-bit programs"
  exit 77
fi

template=${WINEPREFIX:?"no Wine prefix to copy: run the tests through scripts/test.sh"}
arch=${WINEARCH:-win64}
group_folder="$template.groups/$group"
rm -rf "$group_folder"
mkdir -p "$group_folder"
# Wine's own DLLs are most of a prefix and nothing writes them: they are
# linked, the rest is copied.
copy_prefix() {
  local from=$1 to=$2 system=drive_c/windows/system32 wow=drive_c/windows/syswow64
  mkdir -p "$to" &&
    tar -C "$from" --exclude="./$system" --exclude="./$wow" -cf - . | tar -C "$to" -xf - &&
    for folder in "$system" "$wow"; do
      [ ! -d "$from/$folder" ] || cp -al "$from/$folder" "$to/$folder" || return 1
    done
}
copy_prefix "$template" "$group_folder/prefix" || { echo "cannot copy the Wine prefix $template"; exit 1; }

# What the group's test set of Wine's DLL overrides stays, over the default.
overrides=${WINEDLLOVERRIDES:-}
export VANTREL_SCRATCH=$group_folder
source "$root/scripts/wine-env.sh"
export WINEPREFIX="$group_folder/prefix" WINEARCH=$arch WINEDLLOVERRIDES=${overrides:-$WINEDLLOVERRIDES}
trap 'stop_wine; rm -rf "$group_folder"' EXIT
# Wine made the user's folders (Desktop among them) links to the home of the
# template's run: they lead to this group's home instead.
template_home=$(dirname "$template")/home
find "$WINEPREFIX/drive_c/users" -maxdepth 2 -type l -lname "$template_home" -exec ln -sfn "$HOME" {} \;
start_virtual_screen || exit 1

if [ -n "$small_disk" ] && mountpoint -q "$small_disk"; then
  link="$WINEPREFIX/dosdevices/$drive"
  ln -sfn "$small_disk" "$link"
  probe=".mapped-$group"
  if ! touch "$link/$probe" || [ ! -e "$small_disk/$probe" ]; then
    echo "the small disk at $small_disk is not reachable as drive $drive of $WINEPREFIX"
    exit 1
  fi
  rm -f "$small_disk/$probe"
fi

make_prefix
"$@"
