#!/usr/bin/env bash
# The surveyors' zip, used as a surveyor uses it, under Wine:
#
#   tests/windows/package-by-clicks.sh [ZIP]     (default: build-mingw/KOORDEX-quasimod-windows.zip)
#
# Unpacks the zip into a fresh empty folder, puts the sample lists beside the programs, and
# starts both programs there (from another current folder), driven from outside by
# program_driver.exe: the windows found by FindWindow, the controls by their ids, clicks
# and picks sent as messages, the message boxes answered. Then the same sample lists go
# through the Linux batch tools (LINUX_BUILD, default build/) with the same choices and the
# zip's model, and every list must be the same bytes; quasimod_2008R.exe once more in a second
# copy with the datum EVRF2007, against quasimod-batch --datum evrf2007. Exit status 0 when
# every run matches. WINDOWS_BUILD names the MinGW build (default build-mingw/),
# WINE_TEST_PREFIX its Wine prefix (default WINDOWS_BUILD/wineprefix).
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$(pwd)
source scripts/wine-prefix.sh  # windows_path
windows_build="${WINDOWS_BUILD:-$root/build-mingw}"
linux_build="${LINUX_BUILD:-$root/build}"
prefix="${WINE_TEST_PREFIX:-$windows_build/wineprefix}"
zip_file=$(realpath "${1:-$windows_build/KOORDEX-quasimod-windows.zip}")
driver="$windows_build/bin/program_driver.exe"
for needed in "$zip_file" "$driver" "$linux_build/bin/koordex-batch" "$linux_build/bin/quasimod-batch"; do
  [ -e "$needed" ] || { echo "missing $needed: build first (scripts/package-windows.sh)" >&2; exit 1; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/windows-package-XXXXXX")
trap 'rm -rf "$work"' EXIT
program="$work/Obiekt Łąka"   # a surveyor's folder, named in Polish
mkdir -p "$program" "$work/linux"
(cd "$program" && unzip -q "$zip_file")
cp "$program"/przyklady/*/* "$program/"
cp "$program"/przyklady/*/* "$program/quasimod_2008R.bin" "$program/quasimod_EVRF2007.bin" \
  "$program/quasimod_K86_EVRF2007.bin" "$work/linux/"

status=0
drive() {  # label, driver arguments...
  local label=$1
  shift
  echo "== $label"
  if ! (cd "$work" && LANG=pl_PL.UTF-8 "$root/scripts/wine-run.sh" "$prefix" "$driver" "$@" 2>&1 | tr -d '\r' |
        sed 's/^/  /'; exit "${PIPESTATUS[0]}"); then
    echo "  $label FAILED"
    status=1
  fi
}
drive "KOORDEX.exe by clicks" --program="$(windows_path "$program/KOORDEX.exe")" \
  --from=1989 --to=2000 --decimals=3 --extra=both
drive "quasimod_2008R.exe by clicks" --program="$(windows_path "$program/quasimod_2008R.exe")" \
  --frame=2000
# The datum EVRF2007 in a second copy of the zip, against quasimod-batch --datum evrf2007.
evrf2007="$work/Obiekt EVRF2007"
mkdir -p "$evrf2007" "$work/linux-evrf2007"
(cd "$evrf2007" && unzip -q "$zip_file")
cp "$evrf2007"/przyklady/quasimod_2008R/* "$evrf2007/"
cp "$evrf2007"/przyklady/quasimod_2008R/* "$evrf2007/quasimod_EVRF2007.bin" "$work/linux-evrf2007/"
drive "quasimod_2008R.exe by clicks, EVRF2007" \
  --program="$(windows_path "$evrf2007/quasimod_2008R.exe")" --frame=1989 --datum=evrf2007

compared=0
echo "== The Linux batch tools on the same lists"
(cd "$work/linux" &&
   "$linux_build/bin/koordex-batch" --from 1989 --to 2000 --decimals 3 --extra both 2>/dev/null &&
   "$linux_build/bin/quasimod-batch" --frame 2000 --tasks 123 2>/dev/null) || {
  echo "  the Linux batch tools failed"
  status=1
}
(cd "$work/linux-evrf2007" &&
   "$linux_build/bin/quasimod-batch" --frame 1989 --tasks 123 --datum evrf2007 2>/dev/null) || {
  echo "  the Linux batch tool failed with --datum evrf2007"
  status=1
}
for list in bln blh_n.1 blh_e.1; do
  if ! cmp -s "$work/linux-evrf2007/$list" "$evrf2007/$list"; then
    echo "  $list (EVRF2007): the program's list differs from the batch tool's"
    status=1
  fi
  compared=$((compared + 1))
done
for list in "$work/linux"/*; do
  name=$(basename "$list")
  if ! cmp -s "$list" "$program/$name"; then
    echo "  $name: the program's list differs from the batch tool's"
    status=1
  fi
  compared=$((compared + 1))
done
# Lists the programs wrote that the tools did not.
for list in "$program"/*; do
  name=$(basename "$list")
  case "$name" in *.exe|CZYTAJ.txt|przyklady) continue ;; esac
  [ -e "$work/linux/$name" ] || { echo "  $name: written only by the program"; status=1; }
done
if [ "$status" -eq 0 ]; then
  echo "windows package: both programs by clicks, $compared lists byte-identical to the Linux batch tools"
else
  echo "windows package: FAILED"
fi
exit "$status"
