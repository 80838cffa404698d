#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of the build's own, made on first use: the
# emulator of the Windows build (cmake/mingw-w64-x86_64.cmake), through which CTest lists
# and runs the Windows tests.
#   scripts/wine-run.sh PREFIX PROGRAM [ARGUMENTS...]
# WINE_TEST_PREFIX, when set, names the prefix instead (the window tests have one of their
# own); WINE_TEST_DRIVER: null (default, no display) or x11 (DISPLAY kept). The caller's
# WINEPREFIX is never used: the tests do not run in another program's prefix.
# Tests start in parallel: the first one prepares the prefix while the others wait on
# PREFIX.lock. In a null-driver prefix Wine's server is kept for two minutes after its last
# program, so that the tests' programs do not each start and end one (and none starts
# while the last one's is ending).
# A program that ends badly is named with its exit code, its time and what became of the
# prefix's Wine server meanwhile: Wine's own failures often print nothing and end with 1
# (a program its server killed, as `wineserver -k` or an ending server does, a start
# whose server could not start, or one whose address space could not be laid out).
set -euo pipefail
here=$(dirname "$(realpath "$0")")
# Debian's Wine loader (wine64) lies at the fixed address 0x7d000000 and starts without a
# preloader, so nothing keeps the kernel from beginning its heap anywhere in the gigabyte
# after it. A heap over 0x7ffe0000, where Wine maps the shared user data page, ends the
# start at once with exit code 1 ("failed to map the shared user data: c0000018"), about
# one start in 5,000 to 9,000. Without address randomisation the heap begins right after
# the loader, far below that page, at every start; the programs Wine starts inherit it.
source "$here/wine-layout.sh"
if ! wine_layout_is_fixed && wine_layout_can_be_fixed; then
  exec setarch -R bash "$0" "$@"
fi
if [ "${1:-}" = --prepare ]; then  # under the lock; no display needed
  unset DISPLAY WAYLAND_DISPLAY
  source "$here/wine-prefix.sh"
  prepare_wine_prefix "$2" "$3"
  if [ "$3" = null ] && wineserver -p120 </dev/null >/dev/null 2>&1; then
    # A new server: its session's own programs (services, devices) start with the first
    # program and live as long as the server. Started here, they hold no test's output
    # open (CTest waits for every holder of a test's output before it ends the test).
    wineboot </dev/null >/dev/null 2>&1 || true
  fi
  exit
fi
prefix=$(realpath -m "${WINE_TEST_PREFIX:-$1}")
shift
driver=${WINE_TEST_DRIVER:-null}
[ "$driver" = x11 ] || unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$(dirname "$prefix")"
export WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# -o: the lock is not handed on to Wine's server and services, which outlive this call.
flock -o "$prefix.lock" bash "$here/wine-run.sh" --prepare "$prefix" "$driver" >&2
# Wine's errors of its address space stay on: a start whose memory layout fails ends at
# once with exit code 1, and only this channel says why ("failed to map the shared user
# data"); it prints nothing otherwise.
export WINEDEBUG=${WINE_TEST_DEBUG:--all,err+virtual}
source "$here/wine-prefix.sh"  # wine_server_pid
server_before=$(wine_server_pid "$prefix")
started=$(date +%s%N)
# Not exec'd: a program that ends badly is named, and a stop from CTest is handed on to it.
wine "$@" &
program=$!
trap 'kill -TERM "$program" 2>/dev/null' TERM INT
status=0
wait "$program" || status=$?
if [ "$status" -ne 0 ]; then
  milliseconds=$((($(date +%s%N) - started) / 1000000))
  server_now=$(wine_server_pid "$prefix")
  if [ -z "$server_before" ] && [ -z "$server_now" ]; then
    server="none before the start, none now"
  elif [ -z "$server_before" ]; then
    server="none before the start (this one started $server_now)"
  elif [ -z "$server_now" ]; then
    server="$server_before before the start, ended since"
  elif [ "$server_before" != "$server_now" ]; then
    server="$server_before before the start, ended since; $server_now now"
  else
    server="$server_before, still running"
  fi
  printf 'scripts/wine-run.sh: %s ended with exit code %d after %d.%03d s (prefix %s; its Wine server: %s)\n' \
    "$1" "$status" $((milliseconds / 1000)) $((milliseconds % 1000)) "$prefix" "$server" >&2
fi
exit "$status"
