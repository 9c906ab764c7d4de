#!/usr/bin/env bash
# run_32bit.sh <program>: runs a 32-bit test program under Wine where the
# machine runs 32-bit programs ($VANTREL_WINE32, scripts/wine-env.sh); elsewhere
# the test is skipped (77).
[ -n "${VANTREL_WINE32:-}" ] || exit 77
exec "$VANTREL_WINE32" "$1"
