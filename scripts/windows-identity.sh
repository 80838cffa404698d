#!/usr/bin/env bash
# Byte-identity of the Windows tools and the Linux tools: the same input lists go through
# koordex-batch and quasimod-batch built for Linux and through koordex-batch.exe and
# quasimod-batch.exe under Wine; every list in the work folder afterwards must be the same
# bytes (cmp), and the exit codes the same.
#
#   scripts/windows-identity.sh WINDOWS_BIN LINUX_BIN MODEL_FILE
#
# WINDOWS_BIN holds the two .exe files, LINUX_BIN the two Linux tools, MODEL_FILE is the
# quasi-geoid model both use. WINEPREFIX must name a prepared prefix. Covered: every pair of
# input and output frames with each precision and every choice of additional lists, the
# three height tasks in every frame, on the sample lists and on a few thousand random points
# (with malformed, empty and odd lines among them).
set -euo pipefail

windows_bin=$(realpath "$1")
linux_bin=$(realpath "$2")
model=$(realpath "$3")
root=$(cd "$(dirname "$0")/.." && pwd)
: "${WINEPREFIX:?WINEPREFIX must name a prepared Wine prefix}"
export WINEDEBUG=-all

work=$(mktemp -d "${TMPDIR:-/tmp}/windows-identity-XXXXXX")
# One Wine server for all the runs, kept alive between them: a server that ends after each
# idle pause and a new one starting would make every run race Wine's own start-up.
wineserver -k 2>/dev/null || true
wineserver -w 2>/dev/null || true
wineserver -p
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

# ---- Inputs: the samples and random lists (fixed seed, so every run checks the same). ----
mkdir -p "$work/inputs/samples" "$work/inputs/random"
cp "$root"/samples/etrf/XYZ_* "$root"/samples/geoid/bl "$root"/samples/geoid/blh_e \
   "$root"/samples/geoid/blh_n "$work/inputs/samples/"
python3 - "$work/inputs/random" <<'PYTHON'
import math, random, sys
folder = sys.argv[1]
rng = random.Random(20081)
a, f = 6378137.0, 1 / 298.257222101
e2 = f * (2 - f)

def name(k):
    # Names of every shape the lists meet: long, Polish letters (Windows-1250), plain.
    return rng.choice([f"P{k}", f"PUNKT_{k:06d}", f"\xa3\xf3d\xbf-{k}", f"{k}", f"Bardzo_d\xb3uga_nazwa_{k}"])

def odd_line(k):
    return rng.choice([
        "", "   ", "# komentarz", f"X{k} 1 2", f"X{k} abc 3686332.1 5099156.2",
        f"X{k} 1e5 2e5 3e5", f"X{k} 3686332,18 956976,30 5099156,17",
        f"X{k}\t3686332.1841\t956976.3043\t5099156.1703", f"X{k} 1e4000 1 1",
        f"X{k} 0 0 0", f"X{k} 3686332.1841 956976.3043 5099156.1703 reszta linii \xb1\xe6",
    ])

def dms(angle):
    d = int(angle); m = int((angle - d) * 60); s = ((angle - d) * 60 - m) * 60
    return d, m, s

xyz = []
for k in range(3000):
    if k % 37 == 0:
        xyz.append(odd_line(k)); continue
    # Mostly over Poland, some far outside, some near the geocentre's refusal radius.
    if k % 53 == 0:
        b, l, h = rng.uniform(-90, 90), rng.uniform(-180, 180), rng.uniform(-7e6, 1e5)
    else:
        b, l, h = rng.uniform(48.5, 55.5), rng.uniform(13.5, 24.5), rng.uniform(-50, 2500)
    br, lr = math.radians(b), math.radians(l)
    n = a / math.sqrt(1 - e2 * math.sin(br) ** 2)
    x = (n + h) * math.cos(br) * math.cos(lr)
    y = (n + h) * math.cos(br) * math.sin(lr)
    z = (n * (1 - e2) + h) * math.sin(br)
    digits = rng.choice([3, 4, 5, 6, 8])
    xyz.append(f"{name(k)} {x:.{digits}f} {y:.{digits}f} {z:.{digits}f}")
for frame in ("1989", "2005", "2000"):
    end = rng.choice(["\r\n", "\n"])
    with open(f"{folder}/XYZ_{frame}", "wb") as out:
        out.write((end.join(xyz) + end).encode("latin-1"))

def bl_line(k, with_height):
    if k % 41 == 0:
        return odd_line(k)
    b, l = rng.uniform(47.5, 56.5), rng.uniform(12.5, 25.5)  # a little beyond the grid too
    bd, bm, bs = dms(b); ld, lm, ls = dms(l)
    text = f"{name(k)} {bd} {bm} {bs:.5f} {ld} {lm} {ls:.5f}"
    if with_height:
        text += f" {rng.uniform(-30, 2600):.3f}"
    return text

for list_name, with_height in (("bl", False), ("blh_e", True), ("blh_n", True)):
    lines = [bl_line(k, with_height) for k in range(2000)]
    with open(f"{folder}/{list_name}", "wb") as out:
        out.write(("\r\n".join(lines) + "\r\n").encode("latin-1"))
PYTHON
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
    (cd "$windows_dir" && wine "$windows_bin/$tool.exe" "$@" >"$work/run/windows.messages" 2>&1) ||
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
for inputs in samples random; do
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
mkdir -p "$work/inputs/empty"
compare 1 "koordex without input list" empty koordex-batch --from 1989 --to 2000
compare 1 "quasimod without model" samples quasimod-batch --frame 2000 --tasks 1 --model absent.bin
cp "$model" "$work/inputs/empty/quasimod_2008R.bin"
compare 1 "quasimod without input list" empty quasimod-batch --frame 2000

echo "windows identity: $((runs - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
