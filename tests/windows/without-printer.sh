#!/usr/bin/env bash
# Printing when the system has no printer at all: the user is told so (win32_front_tests.exe's
# PrintTest.SaysSoWhenThereIsNoPrinter).
#   tests/windows/without-printer.sh WIN32_FRONT_TESTS
# Wine takes the print server's address when its server starts: the window tests' Wine
# server is ended before (it knows the private print server) and after (the next window
# test needs it again). The tests of that prefix hold one lock, so no other one is running.
set -euo pipefail
front_tests=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
: "${WINE_TEST_PREFIX:?}" "${CUPS_SERVER:?}"
restart_wine_server() {
  WINEPREFIX=$WINE_TEST_PREFIX wineserver -k 2>/dev/null || true
  WINEPREFIX=$WINE_TEST_PREFIX wineserver -w 2>/dev/null || true
}
trap restart_wine_server EXIT
restart_wine_server
"$root/scripts/wine-run.sh" "$WINE_TEST_PREFIX" "$front_tests" \
  --gtest_filter=PrintTest.SaysSoWhenThereIsNoPrinter
