#!/usr/bin/env bash
# check_image.sh <VantrelkitSetup.exe> <objdump> <pointer size: 4 or 8>
set -u  # no pipefail: grep -q ends the pipes early by design
image=$1 objdump=$2 pointer_size=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

form="PE32 executable (GUI) Intel 80386"
[ "$pointer_size" = 8 ] && form="PE32+ executable (GUI) x86-64"
file "$image" | grep -q "$form" || fail "not a $form: $(file -b "$image")"

# Imported DLLs are loaded before the program's first instruction, from the
# program's folder first unless Windows 7 to 11 always map them from the
# system folder (known DLLs; comctl32 comes through the manifest).
system_dlls='^(kernel32|user32|gdi32|shell32|ole32|oleaut32|advapi32|comdlg32|shlwapi|msvcrt|comctl32)\.dll$'
imports=$("$objdump" -p "$image")
mapfile -t dlls < <(echo "$imports" | sed -n 's/^\s*DLL Name: //p')
# An import table that could not be read would otherwise pass the loop.
[ ${#dlls[@]} -gt 0 ] || fail "no imported DLLs read from the image"
for dll in "${dlls[@]}"; do
  echo "$dll" | tr 'A-Z' 'a-z' | grep -Eq "$system_dlls" || fail "imports a DLL that is not the system's: $dll"
done

# Functions that Windows 7 lacks (some only without an update) and that a
# program like this one, or its run-time libraries, could pick up: imported,
# the image would not start there.
newer_functions='SetDefaultDllDirectories|AddDllDirectory|RemoveDllDirectory|GetSystemTimePreciseAsFileTime|CreateFile2|GetCurrentThreadStackLimits|WaitOnAddress|WakeByAddressSingle|WakeByAddressAll|SetThreadDescription|GetDpiForWindow|SetProcessDpiAwarenessContext'
for function in $(echo "$imports" | grep -Eow "$newer_functions" | sort -u); do
  fail "imports $function, which Windows 7 lacks"
done

# Nothing in the shipped image names a file through the environment.
for encoding in s l; do
  strings -a -e "$encoding" "$image" | grep -q VANTREL_STARTUP_TIMES && fail "the image holds VANTREL_STARTUP_TIMES"
done

strings -e l "$image" | grep -q "ProductVersion" || fail "no version resource"
strings "$image" | grep -q 'requestedExecutionLevel level="requireAdministrator"' || fail "no administrator manifest"
strings "$image" | grep -q "Microsoft.Windows.Common-Controls" || fail "manifest does not ask for common controls 6"

# The payloads are mapped, not copied: the image is aligned to pages.
"$objdump" -p "$image" | grep -Eq "^FileAlignment\s+0*1000$" || fail "file alignment is not 4 KiB"

echo "$((failures == 0 ? 1 : 0)) passed, $failures failed"
exit $((failures > 0))
