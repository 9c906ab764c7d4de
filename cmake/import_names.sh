#!/bin/sh
# import_names.sh <nm> <import library> <C symbol prefix> <output .def> [<symbol>]
#
# Writes a module definition that lists every function the import library
# names, spelt as the compiler refers to them (i686 keeps the
# stdcall "@N"). With a symbol, every name is exported as that one symbol.
set -eu
nm=$1 library=$2 prefix=$3 output=$4 symbol=${5:-}
{
  echo EXPORTS
  "$nm" -g "$library" | sed -n "s/^.* I __imp_$prefix//p" | sort -u | sed "${symbol:+s/\$/=$symbol/}"
} >"$output.tmp"
mv "$output.tmp" "$output"
