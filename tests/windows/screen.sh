#!/usr/bin/env bash
# The windows at 96-192 DPI on a virtual X screen, through Wine's X11 driver (the null
# driver's screen is 1024 x 768): inside the work area, every text control as wide as its
# text, no new overlaps.
#   tests/windows/screen.sh WIDTHxHEIGHT WIN32_FRONT_TESTS
# WINE_TEST_PREFIX names the X11 prefix. Its Wine server belongs to one X server: a server
# left from an earlier screen ends first, and this one is ended afterwards (the screens hold
# one lock).
set -euo pipefail
screen=$1
front_tests=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
: "${WINE_TEST_PREFIX:?}"
end_wine_server() {
  WINEPREFIX=$WINE_TEST_PREFIX wineserver -k 2>/dev/null || true
  WINEPREFIX=$WINE_TEST_PREFIX wineserver -w 2>/dev/null || true
}
trap end_wine_server EXIT
end_wine_server
"$root/scripts/with-x-server.sh" "${screen}x24" \
  "$root/scripts/wine-run.sh" "$WINE_TEST_PREFIX" "$front_tests" \
  --gtest_filter='Windows/FormAtEveryDpi.*:EditorOnScreen.StaysInTheWorkAreaAtEveryDpi'
