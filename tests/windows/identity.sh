#!/usr/bin/env bash
# Byte-identity of the Windows tools and the Linux tools: the same input lists go through
# koordex-batch and quasimod-batch built for Linux and through koordex-batch.exe and
# quasimod-batch.exe under Wine; every list in the work folder afterwards must be the same
# bytes (cmp), and the exit codes the same. One CTest test per set of inputs:
#
#   tests/windows/identity.sh WINDOWS_BIN LINUX_BIN MODEL_FILE samples|random|stopped
#
# WINDOWS_BIN holds the two .exe files, LINUX_BIN the two Linux tools, MODEL_FILE is the
# quasi-geoid model both use; WINE_TEST_PREFIX names the Wine prefix (scripts/wine-run.sh).
# samples and random: every pair of input and output frames with each precision and every
# choice of additional lists, the three height tasks in every frame, on the sample lists or
# on a few thousand random points (tests/random_lists.py, with malformed, empty and odd
# lines among them); stopped: runs that stop (no input list, no model).
set -euo pipefail

windows_bin=$(realpath "$1")
linux_bin=$(realpath "$2")
model=$(realpath "$3")
set_name=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
: "${WINE_TEST_PREFIX:?WINE_TEST_PREFIX must name the Wine prefix}"
wine_run() { "$root/scripts/wine-run.sh" "$WINE_TEST_PREFIX" "$@"; }

work=$(mktemp -d "${TMPDIR:-/tmp}/windows-identity-XXXXXX")
trap 'rm -rf "$work"' EXIT

# ---- Inputs: the samples and random lists (fixed seed, so every run checks the same). ----
mkdir -p "$work/inputs/samples" "$work/inputs/random"
cp "$root"/samples/etrf/XYZ_* "$root"/samples/geoid/bl "$root"/samples/geoid/blh_e \
   "$root"/samples/geoid/blh_n "$work/inputs/samples/"
python3 "$root/tests/random_lists.py" 3000 "$work/inputs/random" dense
# The model lies in the work folder, where the tools look first.
cp "$model" "$work/inputs/samples/quasimod_2008R.bin"
cp "$model" "$work/inputs/random/quasimod_2008R.bin"

# ---- Runs ----
runs=0
failures=0

# Runs one tool both ways on a copy of the inputs and compares the folders; the Linux run
# must end with the expected exit code, so that two runs failing alike never pass.
#   compare EXPECTED_EXIT LABEL INPUT_SET TOOL ARGUMENTS...
compare() {
    local expected=$1 label=$2 inputs=$3 tool=$4
    shift 4
    local linux_dir="$work/run/linux" windows_dir="$work/run/windows"
    rm -rf "$work/run"
    mkdir -p "$linux_dir" "$windows_dir"
    cp -R "$work/inputs/$inputs"/. "$linux_dir/"
    cp -R "$work/inputs/$inputs"/. "$windows_dir/"
    local linux_status=0 windows_status=0
    # The messages are kept beside the folders, not in them, and shown when the runs differ.
    (cd "$linux_dir" && "$linux_bin/$tool" "$@" >"$work/run/linux.messages" 2>&1) || linux_status=$?
    (cd "$windows_dir" && wine_run "$windows_bin/$tool.exe" "$@" >"$work/run/windows.messages" 2>&1) ||
        windows_status=$?
    runs=$((runs + 1))
    local problem=""
    [ "$linux_status" = "$expected" ] || problem="; Linux run ended with $linux_status, not $expected"
    [ "$linux_status" = "$windows_status" ] ||
        problem="$problem; exit codes differ (Linux $linux_status, Windows $windows_status)"
    if [ "$(cd "$linux_dir" && ls)" != "$(cd "$windows_dir" && ls)" ]; then
        problem="$problem; the folders hold different lists"
    fi
    for file in "$linux_dir"/*; do
        [ -e "$file" ] || continue
        local base
        base=$(basename "$file")
        if ! cmp -s "$file" "$windows_dir/$base"; then
            problem="$problem; $base differs"
        fi
    done
    if [ -n "$problem" ]; then
        failures=$((failures + 1))
        echo "DIFFERENT: $label:${problem#;}"
        echo "  Linux folder: $(cd "$linux_dir" && ls | tr '\n' ' ')"
        echo "  Windows folder: $(cd "$windows_dir" && ls | tr '\n' ' ')"
        sed 's/^/  Linux said: /' "$work/run/linux.messages" | head -20
        sed 's/^/  Windows said: /' "$work/run/windows.messages" | head -20
    fi
}

frames=(1989 2005 2000)
case "$set_name" in
  samples|random) input_sets=("$set_name") ;;
  stopped) input_sets=() ;;
  *) echo "no such set of inputs: $set_name" >&2; exit 2 ;;
esac
for inputs in "${input_sets[@]}"; do
    decimals_turn=0
    for from in "${frames[@]}"; do
        for to in "${frames[@]}"; do
            for extra in none blh puw both; do
                decimals=$((3 + decimals_turn % 3))
                decimals_turn=$((decimals_turn + 1))
                compare 0 "koordex $inputs $from->$to d=$decimals extra=$extra" "$inputs" \
                    koordex-batch --from "$from" --to "$to" --decimals "$decimals" --extra "$extra"
            done
        done
    done
    # The PL-2000 list with the other two, into each frame.
    for to in "${frames[@]}"; do
        compare 0 "koordex $inputs 2005->$to d=5 extra=all" "$inputs" \
            koordex-batch --from 2005 --to "$to" --decimals 5 --extra all
    done
    for frame in "${frames[@]}"; do
        compare 0 "quasimod $inputs frame $frame" "$inputs" \
            quasimod-batch --frame "$frame" --tasks 123
    done
done

# Failures of whole runs must look the same too: no input list, no model.
if [ "$set_name" = stopped ]; then
mkdir -p "$work/inputs/empty"
compare 1 "koordex without input list" empty koordex-batch --from 1989 --to 2000
compare 1 "quasimod without model" samples quasimod-batch --frame 2000 --tasks 1 --model absent.bin
cp "$model" "$work/inputs/empty/quasimod_2008R.bin"
compare 1 "quasimod without input list" empty quasimod-batch --frame 2000
fi

echo "windows identity ($set_name): $((runs - failures)) runs alike, $failures different"
[ "$failures" -eq 0 ]
