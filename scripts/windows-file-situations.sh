#!/usr/bin/env bash
# Files as a Windows office has them, under Wine, for the Windows tools:
#
#   scripts/windows-file-situations.sh WINDOWS_BIN LINUX_BIN MODEL_FILE
#
# 1. Lists held open by another program (list_holder.exe: without sharing, or sharing reading
#    only) and a read-only result list: koordex-batch.exe and quasimod-batch.exe stop with
#    exit 1 and the reason in Polish, and every byte of every list (and of the model) is as
#    before.
# 2. A work folder of more than 260 characters named with Polish letters: both tools write
#    there the same bytes as the Linux tools write in a short folder, and Wine's file trace
#    (WINEDEBUG=trace+file) shows every path of 260 characters or more handed to the system
#    in the \\?\ form.
# WINEPREFIX must name a prepared prefix. Prints one line per check; exit 0 when all passed.
set -euo pipefail

windows_bin=$(realpath "$1")
linux_bin=$(realpath "$2")
model=$(realpath "$3")
root=$(cd "$(dirname "$0")/.." && pwd)
: "${WINEPREFIX:?WINEPREFIX must name a prepared Wine prefix}"
export WINEDEBUG=-all

work=$(mktemp -d "${TMPDIR:-/tmp}/windows-files-XXXXXX")
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wineserver -p  # one server for the holder and the tools: it keeps their files' sharing
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

failures=0
pass() { echo "  ok: $1"; }
fail() { echo "  FAILED: $1"; failures=$((failures + 1)); }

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
# while TOOL runs on a fresh folder; the run must stop with exit 1, print EXPECTED
# ({dir} stands for the folder's Windows path) and leave every file as it was.
held_case() {
  local label=$1 hold=$2 list=$3 expected=$4 tool=$5
  shift 5
  local folder="$work/held"
  fill_folder "$folder"
  local before
  before=$(snapshot "$folder")
  local stop="$work/stop" out="$work/holder.out"
  rm -f "$stop" "$out"
  wine "$windows_bin/list_holder.exe" --hold="$hold" --until="$(winepath -w "$stop")" \
    "$(winepath -w "$folder/$list")" >"$out" 2>&1 &
  local holder=$!
  local tries=0
  until grep -q '^held' "$out" 2>/dev/null; do
    if ! kill -0 "$holder" 2>/dev/null || [ $tries -ge 600 ]; then
      fail "$label: the holder did not hold $list ($(tr -d '\r' <"$out"))"
      touch "$stop"; wait "$holder" || true
      return
    fi
    tries=$((tries + 1)); sleep 0.1
  done
  local status=0
  wine "$windows_bin/$tool.exe" --folder "$(winepath -w "$folder")" "$@" \
    >"$work/tool.out" 2>"$work/tool.err" || status=$?
  touch "$stop"
  wait "$holder" || true
  local message dir
  dir=$(winepath -w "$folder")
  message=${expected//\{dir\}/$dir}
  local after
  after=$(snapshot "$folder")
  if [ "$status" -ne 1 ]; then
    fail "$label: exit $status, not 1"
  elif ! tr -d '\r' <"$work/tool.err" | grep -qF -- "$message"; then
    fail "$label: the message lacks \"$message\": $(tr -d '\r' <"$work/tool.err")"
  elif [ "$before" != "$after" ]; then
    fail "$label: a file changed"
  else
    pass "$label: $message"
  fi
}

echo "== Lists held by another program, and read-only"
in_use="plik jest używany przez inny program"
koordex=(koordex-batch --from 1989 --to 2000 --extra both)
quasimod=(quasimod-batch --frame 2000)
held_case "KOORDEX, result list held without sharing" none XYZ_2000.1 \
  " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2000.1 ($in_use) - OBLICZENIA PRZERWANE" "${koordex[@]}"
held_case "KOORDEX, result list held sharing reading only" read XYZ_2000.1 \
  " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2000.1 ($in_use) - OBLICZENIA PRZERWANE" "${koordex[@]}"
held_case "KOORDEX, input list held without sharing" none XYZ_1989 \
  " *** NIE MOŻNA OTWORZYĆ ZBIORU XYZ_1989 ($in_use) - OBLICZENIA PRZERWANE" "${koordex[@]}"
held_case "KOORDEX, read-only result list" read-only XYZ_2000.1 \
  " *** NIE MOŻNA UTWORZYĆ ZBIORU XYZ_2000.1 (plik tylko do odczytu) - OBLICZENIA PRZERWANE" \
  "${koordex[@]}"
held_case "quasimod, result list held without sharing" none bln \
  "*** Nie można utworzyć listy: {dir}\\bln" "${quasimod[@]}"
held_case "quasimod, result list held sharing reading only" read blh_e.1 \
  "($in_use)." "${quasimod[@]}"
held_case "quasimod, model held without sharing" none quasimod_2008R.bin \
  "*** Błąd odczytu pliku modelu: {dir}\\quasimod_2008R.bin" "${quasimod[@]}"
held_case "quasimod, read-only result list" read-only blh_n.1 \
  "(plik tylko do odczytu)." "${quasimod[@]}"

echo "== A work folder of more than 260 characters named with Polish letters"
deep="$work/long"
for part in "Projekty_geodezyjne_województwa_świętokrzyskiego_2026" \
            "Pomiary_GNSS_osnowy_szczegółowej_gmina_Łącko_Żółkiewka" \
            "Opracowanie_wyników_wyrównania_sieci_źródłowej_etap_drugi" \
            "Listy_współrzędnych_ETRF_i_wysokości_normalnych_końcowe"; do
  deep="$deep/$part"
done
mkdir -p "$deep" "$work/short"
deep_windows=$(winepath -w "$deep")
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
  WINEDEBUG=trace+file wine "$windows_bin/koordex-batch.exe" --folder "$deep_windows" \
    --from $from --to 2000 --extra both >/dev/null 2>>"$trace" || status=$?
  "$linux_bin/koordex-batch" --folder "$work/short" --from $from --to 2000 --extra both \
    >/dev/null 2>&1 || status=$?
done
WINEDEBUG=trace+file wine "$windows_bin/quasimod-batch.exe" --folder "$deep_windows" \
  --frame 2005 >/dev/null 2>>"$trace" || status=$?
"$linux_bin/quasimod-batch" --folder "$work/short" --frame 2005 >/dev/null 2>&1 || status=$?
differing=""
for list in XYZ_2000.1 blh_2000 xy92_2000 bln blh_n.1 blh_e.1; do
  cmp -s "$deep/$list" "$work/short/$list" || differing="$differing $list"
done
if [ "$status" -ne 0 ] || [ -n "$differing" ]; then
  fail "a folder of $length characters: exit $status, lists differing:${differing:- none}"
else
  pass "a folder of $length characters: the six lists are the Linux tools' bytes"
fi
# The paths the programs hand to the system's file calls (Wine's kernelbase and msvcrt
# layer; ntdll's own lines show every path in the NT form and are not the programs' own).
if python3 - "$trace" "$deep_windows" <<'PYTHON'
import re, sys
trace_path, deep = sys.argv[1], sys.argv[2]
marker = "Listy_wsp"  # the last folder of the deep path, as Wine writes it
plain_long, long_form, seen = [], 0, set()
quoted = re.compile(r'L"((?:[^"\\]|\\.)*)"(\.\.\.)?')
def decode(text):
    return re.sub(r'\\x([0-9a-fA-F]{4})|\\(.)',
                  lambda m: chr(int(m.group(1), 16)) if m.group(1) else m.group(2), text)
for line in open(trace_path, encoding="utf-8", errors="replace"):
    if not line.startswith(("trace:file:", "warn:file:")):
        continue
    function = line.split(":", 3)[2]
    if function.startswith(("Nt", "nt_", "wine_", "get_", "unix_", "lookup_", "find_", "open_",
                            "read_", "init_", "fd_", "server_")):
        continue
    for match in quoted.finditer(line):
        path, cut = decode(match.group(1)), match.group(2) is not None
        if path.startswith("\\\\?\\"):
            if marker in path:
                long_form += 1
            continue
        if len(path) >= 260 or cut:
            plain_long.append(f"{function}: {path[:80]}... ({len(path)}{'+' if cut else ''})")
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
