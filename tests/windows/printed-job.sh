#!/usr/bin/env bash
# Prints from the editor under Wine (win32_front_tests.exe's PrintTest, the print dialog
# answered) to the private print server, then reads the job back from the queue's file:
# title, pages, text, wrapped lines, the indent (print-check.py).
#   tests/windows/printed-job.sh PRINT_SERVER_FOLDER WIN32_FRONT_TESTS
# The environment names the Wine prefix (WINE_TEST_PREFIX), the print server (CUPS_SERVER)
# and the window tests' settings.
set -euo pipefail
folder=$1
front_tests=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
job="$folder/out/print.ps"

# Waits for a condition as long as a busy machine may need, then says what it saw.
#   wait_until SECONDS WHAT COMMAND...
wait_until() {
  local seconds=$1 what=$2 tries=0
  shift 2
  until "$@"; do
    tries=$((tries + 1))
    if [ "$tries" -ge $((seconds * 5)) ]; then
      echo "waited $seconds s in vain for $what; queue: $(lpstat -o 2>&1 || true)"
      tail -5 "$folder/log/error_log" 2>/dev/null || true
      exit 1
    fi
    sleep 0.2
  done
}
queue_empty() { [ -z "$(lpstat -o 2>/dev/null)" ]; }
job_written() { [ -s "$job" ] && queue_empty; }

wait_until 300 "the queue to empty before the job" queue_empty
rm -f "$job"
"$root/scripts/wine-run.sh" "$WINE_TEST_PREFIX" "$front_tests" \
  --gtest_filter=PrintTest.PrintsTheListOnThePrinterChosenInTheDialog
wait_until 300 "the job in $job" job_written
python3 "$root/tests/windows/print-check.py" "$job" "$folder/ppd/Drukarka.ppd"
