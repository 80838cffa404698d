#!/usr/bin/env bash
# Files as a Windows office has them, under Wine, for the Windows tools; one CTest test per
# case:
#
#   tests/windows/file-situations.sh WINDOWS_BIN LINUX_BIN MODEL_FILE CASE
#
# CASE koordex_result_held, koordex_result_shared_reading, koordex_input_held,
# koordex_result_read_only, quasimod_result_held, quasimod_result_shared_reading,
# quasimod_model_held, quasimod_result_read_only: a list held open by another program
# (list_holder.exe: without sharing, or sharing reading only) or a read-only result list;
# koordex-batch.exe or quasimod-batch.exe stops with exit 1 and the reason in Polish, and
# every byte of every list (and of the model) is as before.
# CASE deep_folder: a work folder of more than 260 characters named with Polish letters:
# both tools write there the same bytes as the Linux tools write in a short folder,
# quasimod-batch.exe copied there finds the model beside itself, and Wine's file trace
# (WINEDEBUG=trace+file) shows every path of 260 characters or more handed to the system
# in the \\?\ form.
# WINE_TEST_PREFIX names the Wine prefix (scripts/wine-run.sh). The programs run from the
# scratch folder, wherever the clone lies. Prints one line per check; exit 0 when all passed.
set -euo pipefail

windows_bin=$(realpath "$1")
linux_bin=$(realpath "$2")
model=$(realpath "$3")
case_name=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
: "${WINE_TEST_PREFIX:?WINE_TEST_PREFIX must name the Wine prefix}"
source "$root/scripts/wine-prefix.sh"  # windows_path
wine_run() { "$root/scripts/wine-run.sh" "$WINE_TEST_PREFIX" "$@"; }

work=$(mktemp -d "${TMPDIR:-/tmp}/windows-files-XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"

failures=0
pass() { echo "  ok: $1"; }
fail() { echo "  FAILED: $1"; failures=$((failures + 1)); }

# The last lines a failing run printed, shown under its FAILED line.
said() { tr -d '\r' <"$1" | tail -n 20 | sed 's/^/    said: /'; }

# Every file of a folder with its bytes' hash.
snapshot() { (cd "$1" && sha256sum -- * | sort); }

# A fresh work folder: the sample lists, old result lists and the model.
fill_folder() {
  local folder=$1
  rm -rf "$folder"
  mkdir -p "$folder"
  cp "$root"/samples/etrf/XYZ_1989 "$root"/samples/geoid/bl "$root"/samples/geoid/blh_e \
     "$root"/samples/geoid/blh_n "$folder/"
  cp "$model" "$folder/quasimod_2008R.bin"
  local name
  for name in XYZ_2000.1 blh_2000 xy92_2000 bln blh_n.1 blh_e.1; do
    printf 'old %s\r\n' "$name" >"$folder/$name"
  done
}

# held_case LABEL HOLD LIST EXPECTED TOOL ARGS...: LIST held as HOLD (none, read, read-only)
# while TOOL runs on a fresh folder; the run must stop with exit 1, print every line of
# EXPECTED ({dir} stands for the folder's Windows path) and leave every file as it was.
held_case() {
  local label=$1 hold=$2 list=$3 expected=$4 tool=$5
  shift 5
  local folder="$work/held"
  fill_folder "$folder"
  local before
  before=$(snapshot "$folder")
  local stop="$work/stop" out="$work/holder.out" path
  path=$(windows_path "$folder/$list")
  rm -f "$stop" "$out"
  wine_run "$windows_bin/list_holder.exe" --hold="$hold" --until="$(windows_path "$stop")" \
    "$path" >"$out" 2>&1 &
  local holder=$!
  # Waits for the holder's word, however slowly Wine starts on a busy machine; a holder that
  # ended without it is reported with what it said and how it ended.
  local waited=0
  until grep -q '^held' "$out" 2>/dev/null; do
    if ! kill -0 "$holder" 2>/dev/null; then
      local holder_status=0
      wait "$holder" || holder_status=$?
      fail "$label: the holder did not hold $path (exit $holder_status): $(tr -d '\r' <"$out")"
      return
    fi
    if [ "$waited" -ge 6000 ]; then
      fail "$label: the holder of $path said nothing in 600 s: $(tr -d '\r' <"$out")"
      touch "$stop"; wait "$holder" || true
      return
    fi
    waited=$((waited + 1)); sleep 0.1
  done
  local status=0
  wine_run "$windows_bin/$tool.exe" --folder "$(windows_path "$folder")" "$@" \
    >"$work/tool.out" 2>"$work/tool.err" || status=$?
  touch "$stop"
  local holder_status=0
  wait "$holder" || holder_status=$?
  local message dir
  dir=$(windows_path "$folder")
  message=${expected//\{dir\}/$dir}
  local after missing="" line
  after=$(snapshot "$folder")
  while IFS= read -r line; do
    tr -d '\r' <"$work/tool.err" | grep -qF -- "$line" || missing="$line"
  done <<<"$message"
  if [ "$holder_status" -ne 0 ]; then
    fail "$label: the holder ended with $holder_status: $(tr -d '\r' <"$out")"
  elif [ "$status" -ne 1 ]; then
    fail "$label: exit $status, not 1: $(tr -d '\r' <"$work/tool.err")"
    said "$work/tool.out"
  elif [ -n "$missing" ]; then
    fail "$label: no line \"$missing\" in: $(tr -d '\r' <"$work/tool.err")"
    said "$work/tool.out"
  elif [ "$before" != "$after" ]; then
    fail "$label: a file changed"
  else
    pass "$label: ${message//$'\n'/ }"
  fi
}

in_use="plik jest używany przez inny program"
koordex=(koordex-batch --from 1989 --to 2000 --extra both)
quasimod=(quasimod-batch --frame 2000)
stopped="Obliczenia przerwane."
case "$case_name" in
  koordex_result_held) held_case "KOORDEX, result list held without sharing" none XYZ_2000.1 \
    " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2000.1 ($in_use) - OBLICZENIA PRZERWANE" "${koordex[@]}" ;;
  koordex_result_shared_reading) held_case "KOORDEX, result list held sharing reading only" \
    read XYZ_2000.1 \
    " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2000.1 ($in_use) - OBLICZENIA PRZERWANE" "${koordex[@]}" ;;
  koordex_input_held) held_case "KOORDEX, input list held without sharing" none XYZ_1989 \
    " *** NIE MOŻNA OTWORZYĆ ZBIORU XYZ_1989 ($in_use) - OBLICZENIA PRZERWANE" "${koordex[@]}" ;;
  koordex_result_read_only) held_case "KOORDEX, read-only result list" read-only XYZ_2000.1 \
    " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2000.1 (plik tylko do odczytu) - OBLICZENIA PRZERWANE" \
    "${koordex[@]}" ;;
  quasimod_result_held) held_case "quasimod, result list held without sharing" none bln \
    "*** Nie można utworzyć listy: {dir}\\bln"$'\n'"($in_use)."$'\n'"$stopped" \
    "${quasimod[@]}" ;;
  quasimod_result_shared_reading) held_case "quasimod, result list held sharing reading only" \
    read blh_e.1 \
    "*** Nie można utworzyć listy: {dir}\\blh_e.1"$'\n'"($in_use)."$'\n'"$stopped" \
    "${quasimod[@]}" ;;
  quasimod_model_held) held_case "quasimod, model held without sharing" none quasimod_2008R.bin \
    "*** Błąd odczytu pliku modelu: {dir}\\quasimod_2008R.bin"$'\n'"($in_use)."$'\n'"$stopped" \
    "${quasimod[@]}" ;;
  quasimod_result_read_only) held_case "quasimod, read-only result list" read-only blh_n.1 \
    "*** Nie można utworzyć listy: {dir}\\blh_n.1"$'\n'"(plik tylko do odczytu)."$'\n'"$stopped" \
    "${quasimod[@]}" ;;
  deep_folder) ;;
  *) echo "no such case: $case_name" >&2; exit 2 ;;
esac
if [ "$case_name" != deep_folder ]; then
  exit "$((failures > 0))"
fi

echo "== A work folder of more than 260 characters named with Polish letters"
deep="$work/long"
for part in "Projekty_geodezyjne_województwa_świętokrzyskiego_2026" \
            "Pomiary_GNSS_osnowy_szczegółowej_gmina_Łącko_Żółkiewka_Gródek" \
            "Opracowanie_wyników_wyrównania_sieci_źródłowej_etap_drugi_poprawiony" \
            "Listy_współrzędnych_ETRF_i_wysokości_normalnych_końcowe_dla_zamawiającego"; do
  deep="$deep/$part"
done
# The tools run from a deep current folder (as deep as Wine lets a program start in: its
# Windows path under 260 characters), so that a full path made from the current folder, or a
# test of its length, shows here.
current="$work/current"
while [ "${#current}" -lt 200 ]; do current="$current/bieżący_folder_użytkownika"; done
mkdir -p "$deep" "$work/short" "$current"
from_deep_current() { (cd "$current" && "$@"); }
wine_run=("$root/scripts/wine-run.sh" "$WINE_TEST_PREFIX")  # a command, for env
deep_windows=$(windows_path "$deep")
length=$(printf '%s' "$deep_windows" | python3 -c 'import sys; print(len(sys.stdin.read()))')
for folder in "$deep" "$work/short"; do
  cp "$root"/samples/etrf/XYZ_* "$root"/samples/geoid/bl "$root"/samples/geoid/blh_e \
     "$root"/samples/geoid/blh_n "$folder/"
  cp "$model" "$folder/quasimod_2008R.bin"
done
trace="$work/trace.txt"
: >"$trace"
status=0
for from in 1989 2005; do
  from_deep_current env WINE_TEST_DEBUG=trace+file "${wine_run[@]}" \
    "$windows_bin/koordex-batch.exe" --folder "$deep_windows" --from $from --to 2000 \
    --extra both >/dev/null 2>>"$trace" || status=$?
  "$linux_bin/koordex-batch" --folder "$work/short" --from $from --to 2000 --extra both \
    >/dev/null 2>>"$work/linux.err" || status=$?
done
from_deep_current env WINE_TEST_DEBUG=trace+file "${wine_run[@]}" \
  "$windows_bin/quasimod-batch.exe" --folder "$deep_windows" --frame 2005 >/dev/null \
  2>>"$trace" || status=$?
"$linux_bin/quasimod-batch" --folder "$work/short" --frame 2005 >/dev/null 2>>"$work/linux.err" ||
  status=$?
differing=""
for list in XYZ_2000.1 blh_2000 xy92_2000 bln blh_n.1 blh_e.1; do
  cmp -s "$deep/$list" "$work/short/$list" || differing="$differing $list"
done
if [ "$status" -ne 0 ] || [ -n "$differing" ]; then
  fail "a folder of $length characters: exit $status, lists differing:${differing:- none}"
  # What the Windows tools and wine-run.sh said, without Wine's file trace.
  grep -av -e ':trace:file:' -e ':warn:file:' "$trace" >"$work/windows.err" || true
  said "$work/windows.err"
  said "$work/linux.err"
else
  where="from a current folder of ${#current} characters"
  pass "a folder of $length characters, $where: the six lists are the Linux tools' bytes"
fi
# A program unpacked into the deep folder finds its model beside itself (its own path read
# whole): quasimod-batch.exe there, on a work folder without a model. Not traced: Wine's
# loader looks for the system's DLLs in the program's folder before the program runs.
cp "$windows_bin/quasimod-batch.exe" "$deep/"
mkdir -p "$work/beside" "$work/beside-linux"
cp "$root/samples/geoid/bl" "$work/beside/"
cp "$root/samples/geoid/bl" "$work/beside-linux/"
status=0
from_deep_current "${wine_run[@]}" "$deep_windows\\quasimod-batch.exe" \
  --folder "$(windows_path "$work/beside")" --frame 2000 --tasks 1 >/dev/null 2>"$work/beside.err" ||
  status=$?
"$linux_bin/quasimod-batch" --folder "$work/beside-linux" --model "$model" --frame 2000 --tasks 1 \
  >/dev/null 2>>"$work/beside.err" || status=$?
if [ "$status" -eq 0 ] && cmp -s "$work/beside/bln" "$work/beside-linux/bln"; then
  pass "a program in the deep folder finds the model beside itself"
else
  fail "a program in the deep folder: exit $status, or bln differs from the Linux tool's"
  said "$work/beside.err"
fi

# The paths the programs hand to the system's file calls: the lines of Wine's Win32 layer
# (CreateFileW, GetFileAttributesW, FindFirstFileExW, ...) and of the conversion every such
# call makes (RtlDosPathNameToNtPathName_U_WithStatus). Left out: the NT layer's own lines,
# which show every path in the NT form, and RtlGetFullPathName_U, which only computes a full
# path (the file layer asks it for the full form of a long path before adding \\?\).
if python3 - "$trace" "$(windows_path "$current")" <<'PYTHON'
import re, sys
marker = "Projekty_geodezyjne"  # the first folder of the deep path
current = sys.argv[2]  # the current folder, shorter than 260: Wine cuts it in its trace
plain_long, long_form = [], 0
head = re.compile(r'[0-9a-f]+:(?:trace|warn):file:(\w+)')
quoted = re.compile(r'L"((?:[^"\\]|\\.)*)"(\.\.\.)?')
escape = re.compile(r'\\(?:([0-9a-fA-F]{4})|(.))')
def decode(text):
    named = {"n": "\n", "r": "\r", "t": "\t"}
    return escape.sub(lambda m: chr(int(m.group(1), 16)) if m.group(1)
                      else named.get(m.group(2), m.group(2)), text)
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    found = head.search(line)  # a message of the tool may stand before it
    if not found:
        continue
    function = found.group(1)
    if not function[0].isupper() or function.startswith("Nt") or function == "RtlGetFullPathName_U":
        continue
    for match in quoted.finditer(line):
        path, cut = decode(match.group(1)), match.group(2) is not None
        if path.startswith("\\\\?\\"):
            long_form += marker in path
            continue
        # Wine cuts a long string short (and adds "..."): a cut plain path is a long one,
        # unless it is the current folder (or a shorter start of it).
        if cut and current.startswith(path):
            continue
        if len(path) >= 260 or cut:
            plain_long.append(f"{function}: {path[:60]}... ({len(path)}{'+' if cut else ''})")
for entry in plain_long[:10]:
    print("    plain:", entry)
print(f"    {long_form} calls with the deep folder in the \\\\?\\ form, "
      f"{len(plain_long)} plain paths of 260 characters or more")
sys.exit(0 if long_form > 0 and not plain_long else 1)
PYTHON
then
  pass "Wine's file trace: every path of 260 characters or more in the \\\\?\\ form"
else
  fail "Wine's file trace shows plain paths of 260 characters or more ($trace)"
  cp "$trace" "${TMPDIR:-/tmp}/windows-files-trace.txt" 2>/dev/null || true
fi

echo "windows file situations: $failures failed"
[ "$failures" -eq 0 ]
