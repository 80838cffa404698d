# Sourced, not run: the steps of the test command, each with a heading, a sign of life while
# it runs and its time at the end.
#   run_step TITLE LOG COMMAND...   runs COMMAND with its output in LOG; prints a build's
#                                   progress every 10 % (the [ 40%] lines of make), and
#                                   every 30 s a line saying it still runs; on failure the
#                                   end of LOG. Returns COMMAND's status.
#   show_step TITLE COMMAND...      the same with COMMAND's output shown as it comes.
step_started=$SECONDS
format_time() { printf '%dm%02ds' $(($1 / 60)) $(($1 % 60)); }

_step_heading() {
  echo "== $1 (at $(format_time $((SECONDS - step_started))) of $(basename "$0"))"
}

_step_ticker() {  # title start
  while sleep 30; do
    echo "   ... $1: still running, $(format_time $((SECONDS - $2)))"
  done
}

run_step() {
  local title=$1 log=$2 start=$SECONDS status=0
  shift 2
  _step_heading "$title"
  mkdir -p "$(dirname "$log")"
  _step_ticker "$title" "$start" &
  local ticker=$!
  "$@" 2>&1 | tee "$log" | awk -v title="$title" '
    match($0, /^\[ *[0-9]+%\]/) {
      percent = substr($0, RSTART + 1, RLENGTH - 3) + 0
      if (percent >= shown + 10) { shown = percent - percent % 10; print "   " title ": " shown "%"; fflush() }
    }
    / error:|: error |Error [0-9]|^CMake Error|FAILED|^make.*Error/ { print "   " $0; fflush() }'
  status=${PIPESTATUS[0]}
  kill "$ticker" 2>/dev/null; wait "$ticker" 2>/dev/null
  if [ "$status" -ne 0 ]; then
    echo "   $title FAILED (exit $status) after $(format_time $((SECONDS - start))); the end of $log:"
    tail -40 "$log" | sed 's/^/   | /'
  else
    echo "   $title: done in $(format_time $((SECONDS - start)))"
  fi
  return "$status"
}

show_step() {
  local title=$1 start=$SECONDS status=0
  shift
  _step_heading "$title"
  "$@" || status=$?
  echo "   $title: ended in $(format_time $((SECONDS - start)))$([ "$status" -eq 0 ] || echo " (exit $status)")"
  return "$status"
}
