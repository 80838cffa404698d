#!/usr/bin/env bash
# Benchmark of quasimod-batch against PROJ's cct on the same million points: task 2
# (ellipsoidal to normal heights) in frame ETRF89, with the default model.
#   bash bench/geoid/run.sh [build folder (default build)] [points (default 1000000)]
# The points are generated once into $QUASIMOD_BENCH_DIR (default /tmp/quasimod-bench).
# Prints wall and CPU time (user + system, all threads) and the ratios to cct's, wall and
# CPU, against cct -o (its fastest way); the programs run in turn BENCH_REPEAT times
# (default 5) and the run with the least wall time of each counts.
# The cct pipeline does the same work per point: GRS80 cartesian, a Helmert step between
# ETRF89 and ETRF2000 (parameters close to the program's linear transformation; only its
# cost matters here), back to geodetic, vgridshift on egm96_15.gtx (a grid with a value at
# every point; the default model's national grid has none offshore and abroad, so only the
# cost per point is compared, not the heights).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
count="${2:-1000000}"
data="${QUASIMOD_BENCH_DIR:-/tmp/quasimod-bench}"
grid=/usr/share/proj/egm96_15.gtx
batch="$build/bin/quasimod-batch"
bench="$build/bin/quasimod-bench"
model="$build/bin/quasimod_2008R.bin"
for needed in "$batch" "$bench" "$model" "$grid" /usr/bin/time; do
  [ -e "$needed" ] || { echo "missing $needed" >&2; exit 1; }
done

# The points: random over Poland, the same for both programs.
points() {  # points <count> <folder>
  local n="$1" dir="$2"
  [ -s "$dir/blh_e" ] && [ -s "$dir/cct.in" ] && return
  mkdir -p "$dir"
  python3 "$root/bench/geoid/random_points.py" "$n" 1989 49.0 54.8 14.1 24.1 "$dir/blh_e" "$dir/cct.in"
}

# Wall seconds, CPU seconds (user + system, all threads) and peak memory of a command:
# "<wall> <cpu> <kB>".
measure_once() {
  local log
  log=$(mktemp)
  /usr/bin/time -v "$@" >/dev/null 2>"$log" || { cat "$log" >&2; rm -f "$log"; return 1; }
  local wall cpu rss
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; print s}' "$log")
  cpu=$(awk -F': ' '/User time|System time/ {s += $2} END {print s}' "$log")
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$log")
  rm -f "$log"
  echo "$wall $cpu $rss"
}

# Of two "wall cpu kB" results (the first may be empty), the one with less wall time.
better() {
  if [ -z "$1" ] || awk -v a="${2%% *}" -v b="${1%% *}" 'BEGIN { exit !(a < b) }'; then
    echo "$2"
  else
    echo "$1"
  fi
}

pipeline=(+proj=pipeline
  +step +proj=cart +ellps=GRS80
  +step +proj=helmert +x=-0.0345 +y=-0.0374 +z=-0.0555 +rx=-0.00173 +ry=0.00102 +rz=-0.00040
        +s=-0.05948 +convention=coordinate_frame
  +step +inv +proj=cart +ellps=GRS80
  +step +proj=vgridshift +grids=$grid +multiplier=-1)

echo "== quasimod-batch against cct: task 2, frame ETRF89, $count points ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
points "$count" "$data/$count"
cp "$model" "$data/$count/quasimod_2008R.bin"
# cct as usually run (results on standard output, into a file), and with its -o option,
# which writes the same file faster.
# The three in turn, BENCH_REPEAT times (default 5), so that all meet the same moments of a
# shared machine; the run with the least wall time of each counts.
cct_best=""
ccto_best=""
ours_best=""
for ((run = 0; run < ${BENCH_REPEAT:-5}; ++run)); do
  cct_best=$(better "$cct_best" "$(measure_once sh -c 'out="$1"; shift; exec "$@" >"$out"' sh \
    "$data/$count/cct.out" cct -d 4 "${pipeline[@]}" "$data/$count/cct.in")")
  ccto_best=$(better "$ccto_best" "$(measure_once cct -d 4 -o "$data/$count/cct.out" "${pipeline[@]}" "$data/$count/cct.in")")
  ours_best=$(better "$ours_best" "$(measure_once "$batch" --folder "$data/$count" --frame 1989 --tasks 2)")
done
read -r cct_s cct_cpu cct_kb <<<"$cct_best"
read -r ccto_s ccto_cpu _ <<<"$ccto_best"
read -r ours_s ours_cpu ours_kb <<<"$ours_best"
echo "cct > file:     ${cct_s} s (CPU ${cct_cpu} s), peak memory ${cct_kb} kB"
echo "cct -o file:    ${ccto_s} s (CPU ${ccto_cpu} s)"
echo "quasimod-batch: ${ours_s} s (CPU ${ours_cpu} s), peak memory ${ours_kb} kB"
awk -v a="$ours_s" -v b="$cct_s" -v c="$ccto_s" -v p="$ours_cpu" -v q="$ccto_cpu" \
  'BEGIN { printf "ratio quasimod-batch / cct: wall %.3f (cct > file), %.3f (cct -o; target at most 0.12 on 8 cores or more, 0.25 on 2); CPU %.3f (cct -o)\n", a / b, a / c, (q > 0 ? p / q : 0) }'
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"

# Memory does not grow with the list: a tenth of the points.
small=$((count / 10))
points "$small" "$data/$small"
cp "$model" "$data/$small/quasimod_2008R.bin"
read -r small_s _ small_kb < <(measure_once "$batch" --folder "$data/$small" --frame 1989 --tasks 2)
echo "quasimod-batch on $small points: ${small_s} s, peak memory ${small_kb} kB (vs ${ours_kb} kB for $count)"

# Model load, and one thread against two.
"$bench" "$model" "$data/$count" 1989
