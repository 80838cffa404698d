#!/usr/bin/env bash
# quasimod-batch as a user calls it: usage and exit codes, messages on stderr in UTF-8,
# the default folder and model, and a whole run on the layout fixture.
#   quasimod_batch_cli.sh <quasimod-batch> <fixtures folder>
set -uo pipefail
batch="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
fixtures="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect <exit code> <text expected on stderr, "" for none> -- command...
expect() {
  local code="$1" text="$2"
  shift 3
  "$@" >"$scratch/out" 2>"$scratch/err"
  local got=$?
  [ "$got" -eq "$code" ] || fail "$* exited $got, expected $code: $(cat "$scratch/err")"
  if [ -n "$text" ] && ! grep -qF -- "$text" "$scratch/err"; then
    fail "$* did not show '$text': $(cat "$scratch/out" "$scratch/err")"
  fi
}

# A model of 31.25 m at every node (3125000 = 0x002faf08, little-endian).
constant_model() {
  python3 -c "import sys; sys.stdout.buffer.write(bytes([0x08,0xaf,0x2f,0x00]) * (801 * 1201))" >"$1"
}

fresh() {  # fresh <name>: a work folder with the layout fixture and the 31.25 m model
  local dir="$scratch/$1"
  mkdir -p "$dir"
  cp "$fixtures"/layout/input/* "$dir"/
  constant_model "$dir/quasimod_2008R.bin"
  echo "$dir"
}

# Usage.
expect 0 "" -- "$batch" --help
grep -qF "quasimod-batch [--folder DIR] --frame {1989|2005|2000}" "$scratch/out" || fail "--help printed no usage"
expect 2 "brak --frame" -- "$batch"
expect 2 "nieznany układ: 1990" -- "$batch" --frame 1990
expect 2 "--tasks" -- "$batch" --frame 2000 --tasks 4
expect 2 "--tasks" -- "$batch" --frame 2000 --tasks ""
expect 2 "nieznana opcja: --frames" -- "$batch" --frames 2000
expect 2 "--frame: brak wartości" -- "$batch" --frame
expect 2 "brak folderu" -- "$batch" --folder "$scratch/none" --frame 2000

# A whole run: the three lists byte for byte, the closing message in UTF-8.
dir=$(fresh all)
expect 0 " koniec obliczeń " -- "$batch" --folder "$dir" --frame 2000
for list in bln blh_n.1 blh_e.1; do
  cmp -s "$dir/$list" "$fixtures/layout/expected/$list" || fail "$list differs from the fixture"
done
grep -qF "$dir/blh_e->$dir/blh_n.1" "$scratch/err" || fail "no message naming blh_e and blh_n.1"

# The current folder by default, named absolutely; a subset of the tasks.
dir=$(fresh subset)
(cd "$dir" && "$batch" --frame 1989 --tasks 2 >"$scratch/out" 2>"$scratch/err") || fail "--tasks 2 failed"
grep -qF "$dir/blh_e->$dir/blh_n.1" "$scratch/err" || fail "relative folder not named absolutely"
[ -e "$dir/blh_n.1" ] && [ ! -e "$dir/bln" ] && [ ! -e "$dir/blh_e.1" ] || fail "--tasks 2 wrote other lists"
grep -qF " ETRF-89(PL)" "$dir/blh_n.1" || fail "--frame 1989 not in the result"

# Runs that stop: exit 1 with the run's message.
mkdir -p "$scratch/empty"
constant_model "$scratch/empty/quasimod_2008R.bin"
expect 1 "*** Brak zbioru danych " -- "$batch" --folder "$scratch/empty" --frame 2000
dir=$(fresh missing)
expect 1 "*** Brak pliku: $scratch/nowhere.bin" -- "$batch" --folder "$dir" --frame 2000 --model "$scratch/nowhere.bin"
[ ! -e "$dir/bln" ] || fail "a list was written without a model"
dir=$(fresh short)
head -c 1000 "$dir/quasimod_2008R.bin" >"$dir/short.bin" && mv "$dir/short.bin" "$dir/quasimod_2008R.bin"
expect 1 "3848004" -- "$batch" --folder "$dir" --frame 2000
dir=$(fresh folder_in_the_way)
mkdir "$dir/bln"
expect 1 "Nie można utworzyć listy: $dir/bln" -- "$batch" --folder "$dir" --frame 2000
grep -qF "koniec" "$scratch/err" && fail "closing message after a list failure"

# Without a model in the folder, the one beside the program.
beside="$(dirname "$batch")/quasimod_2008R.bin"
if [ -e "$beside" ]; then
  dir=$(fresh beside)
  rm "$dir/quasimod_2008R.bin"
  expect 0 " koniec obliczeń " -- "$batch" --folder "$dir" --frame 2000
  cmp -s "$dir/bln" "$fixtures/layout/expected/bln" && fail "the folder's missing model was not replaced by the one beside the program"
else
  echo "note: no model beside $batch; that case is not checked"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "quasimod-batch command line: all checks passed"
