#!/usr/bin/env bash
# The private print server of the window tests, started and stopped as CTest fixtures:
#   tests/windows/print-server-fixture.sh start|stop FOLDER
# (scripts/print-server.sh: one PostScript queue "Drukarka" writing FOLDER/out/print.ps).
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/print-server.sh"
case "$1" in
  start) start_print_server "$2"
         echo "print server at $CUPS_SERVER, queue: $(lpstat -d 2>&1)" ;;
  stop) stop_print_server "$2" ;;
  *) echo "usage: $0 start|stop FOLDER" >&2; exit 2 ;;
esac
