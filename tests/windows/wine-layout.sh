#!/usr/bin/env bash
# The Wine programs the tests start run without address randomisation, so that no start
# can fail on a heap the kernel began over the shared user data page at 0x7ffe0000
# (scripts/wine-run.sh says why):
#
#   tests/windows/wine-layout.sh WINDOWS_BIN
#
# list_holder.exe is started through the emulator and, while it holds a file, every Linux
# process of it must carry ADDR_NO_RANDOMIZE and have its heap begin within 1 MiB after the
# Wine loader's fixed image (0x7d000000); randomised, it begins anywhere in the gigabyte
# after it. WINE_TEST_PREFIX names the Wine prefix. Skipped where `setarch -R` is refused.
set -euo pipefail

windows_bin=$(realpath "$1")
root=$(cd "$(dirname "$0")/../.." && pwd)
: "${WINE_TEST_PREFIX:?WINE_TEST_PREFIX must name the Wine prefix}"
source "$root/scripts/wine-prefix.sh"  # windows_path
source "$root/scripts/wine-layout.sh"
if ! wine_layout_can_be_fixed; then
  echo "SKIPPED: address randomisation cannot be turned off here (setarch -R is refused)"
  exit 0
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/wine-layout-XXXXXX")
stop="$work/stop"
trap 'touch "$stop"; wait 2>/dev/null; rm -rf "$work"' EXIT
printf 'held\r\n' >"$work/list"
"$root/scripts/wine-run.sh" "$WINE_TEST_PREFIX" "$windows_bin/list_holder.exe" --hold=none \
  --until="$(windows_path "$stop")" "$(windows_path "$work/list")" >"$work/holder.out" 2>&1 &
holder=$!
waited=0
until grep -q '^held' "$work/holder.out" 2>/dev/null; do
  if ! kill -0 "$holder" 2>/dev/null; then
    status=0; wait "$holder" || status=$?
    echo "FAILED: the holder ended with exit $status before holding: $(tr -d '\r' <"$work/holder.out")"
    exit 1
  fi
  if [ "$waited" -ge 6000 ]; then
    echo "FAILED: the holder said nothing in 600 s: $(tr -d '\r' <"$work/holder.out")"
    exit 1
  fi
  waited=$((waited + 1)); sleep 0.1
done

# The holder's own Linux processes: those whose command line names this scratch folder.
failures=0 seen=0
for pid in $(pgrep -f -- "list_holder.exe.*${work##*/}" || true); do
  [ -r "/proc/$pid/maps" ] || continue
  read -r name <"/proc/$pid/comm" || continue
  case "$name" in bash|setarch|flock) continue ;; esac  # the emulator's own shell
  seen=$((seen + 1))
  personality=$(cat "/proc/$pid/personality")
  heap=$(awk '/\[heap\]/ { split($1, range, "-"); print range[1]; exit }' "/proc/$pid/maps")
  if (( (16#$personality & 16#0040000) == 0 )); then
    echo "  FAILED: process $pid ($name) runs with address randomisation (personality $personality)"
    failures=$((failures + 1))
  elif [ -n "$heap" ] && { (( 16#$heap < 16#7d000000 )) || (( 16#$heap >= 16#7d100000 )); }; then
    echo "  FAILED: process $pid ($name) has its heap at 0x$heap, not right after the loader"
    failures=$((failures + 1))
  else
    echo "  ok: process $pid ($name): personality $personality, heap at 0x${heap:-none}"
  fi
done
if [ "$seen" -eq 0 ]; then
  echo "FAILED: no Linux process of the holder found"
  exit 1
fi
[ "$failures" -eq 0 ] || exit 1
echo "wine layout: $seen processes without address randomisation"
