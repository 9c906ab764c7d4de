#!/usr/bin/env bash
# check_test_groups.sh <wine> <GoogleTest program> <filter>...
# The CTest groups that run one GoogleTest program, one filter each: every
# filter must select a test, and every test must fall under some filter.
# Otherwise a renamed suite, or one no filter names, runs nowhere and its
# group still passes. GoogleTest itself applies the filters.
set -uo pipefail
wine=$1 program=$2
shift 2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The full names of the tests a filter selects, one a line: a suite line
# ends in '.', its tests follow indented, parameters after a '#'.
list_tests() {
  "$wine" "$program" --gtest_list_tests "--gtest_filter=$1" | tr -d '\r' |
    awk '/^[^ ]/ { suite = $1 ~ /\.$/ ? $1 : ""; next }
         /^  / && suite != "" { print suite $1 }'
}

all=$(list_tests '*') || { echo "FAIL: cannot list the tests of $program"; exit 1; }
[ -n "$all" ] || fail "$program lists no tests"
covered=""
for filter; do
  selected=$(list_tests "$filter") || { fail "cannot list the tests of $program under $filter"; continue; }
  if [ -z "$selected" ]; then
    fail "the filter $filter selects no test"
  else
    echo "$filter: $(wc -l <<<"$selected") tests"
    covered+="$selected"$'\n'
  fi
done
while read -r test; do
  [ -n "$test" ] && fail "no filter selects $test"
done < <(comm -23 <(sort -u <<<"$all") <(sort -u <<<"$covered"))

echo "$(wc -l <<<"$all") tests in $# groups, $failures failures"
exit $((failures > 0))
