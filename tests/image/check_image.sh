#!/usr/bin/env bash
# check_image.sh <VantrelkitSetup.exe> <objdump> <pointer size: 4 or 8>
set -u  # no pipefail: grep -q ends the pipes early by design
image=$1 objdump=$2 pointer_size=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

form="PE32 executable (GUI) Intel 80386"
[ "$pointer_size" = 8 ] && form="PE32+ executable (GUI) x86-64"
file "$image" | grep -q "$form" || fail "not a $form: $(file -b "$image")"

system_dlls='^(kernel32|user32|gdi32|gdiplus|comctl32|msimg32|ole32|oleaut32|shell32|shlwapi|advapi32|msvcrt|uxtheme)\.dll$'
mapfile -t dlls < <("$objdump" -p "$image" | sed -n 's/^\s*DLL Name: //p')
# An import table that could not be read would otherwise pass the loop.
[ ${#dlls[@]} -gt 0 ] || fail "no imported DLLs read from the image"
for dll in "${dlls[@]}"; do
  echo "$dll" | tr 'A-Z' 'a-z' | grep -Eq "$system_dlls" || fail "imports a DLL that is not the system's: $dll"
done

strings -e l "$image" | grep -q "ProductVersion" || fail "no version resource"
strings "$image" | grep -q 'requestedExecutionLevel level="requireAdministrator"' || fail "no administrator manifest"
strings "$image" | grep -q "Microsoft.Windows.Common-Controls" || fail "manifest does not ask for common controls 6"

# The payloads are mapped, not copied: the image is aligned to pages.
"$objdump" -p "$image" | grep -Eq "^FileAlignment\s+0*1000$" || fail "file alignment is not 4 KiB"

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
