#!/usr/bin/env bash
# Runs a command under a virtual X server of its own:
#   scripts/with-x-server.sh SCREEN COMMAND [ARGUMENTS...]      (SCREEN: e.g. 1920x1080x24)
# The server picks a free display number itself (-displayfd): unlike xvfb-run -a, which
# looks for a free number and then starts the server, two of these started at the same
# moment (tests in parallel, other builds beside) never take the same display. The
# command's exit status is returned; the server is stopped afterwards.
set -euo pipefail
screen=$1
shift
work=$(mktemp -d "${TMPDIR:-/tmp}/x-server-XXXXXX")
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display" \
  </dev/null >"$work/log" 2>&1 &
server=$!
number=""
# Blocks until the server has opened its display or ended.
read -r number <"$work/display" || true
if [ -z "$number" ] || ! kill -0 "$server" 2>/dev/null; then
  echo "the virtual X server did not start:" >&2
  cat "$work/log" >&2
  exit 1
fi
export DISPLAY=":$number"
status=0
"$@" || status=$?
exit "$status"
