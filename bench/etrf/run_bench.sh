#!/usr/bin/env bash
# koordex-batch (ETRF89 -> ETRF2000, 5 decimals, both additional lists) against the
# equivalent PROJ cct pipeline (Helmert step, inverse cart, tmerc for PUW 1992) on the same
# points, cct writing its own output file (-o, its fastest way). Prints wall and CPU time
# (user + system, all threads), both ratios to cct's, points per second and peak memory for
# 1e5 and 1e6 points; the programs run in turn BENCH_REPEAT times (default 5) and the run
# with the least wall time of each counts. Then the cost per point of each stage of the
# run (koordex-stages), against what the processor-time target leaves per point.
# Usage: bash bench/etrf/run_bench.sh [BUILD_DIR]   (default: build). Not run by CTest.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="${1:-$repo/build}"
tool="$build/bin/koordex-batch"
[ -x "$tool" ] || { echo "no $tool: build first" >&2; exit 1; }
command -v cct >/dev/null || { echo "cct missing (Debian package proj-bin)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time missing (Debian package time)" >&2; exit 1; }

data="${BENCH_DATA:-/tmp/koordex-bench}"
mkdir -p "$data"

# ETRF89 -> ETRF2000 as the equivalent seven-parameter Helmert transformation about the
# geocentre (the program's coefficients: scale -0.05948 ppm, rotations from the off-diagonal
# pairs, shifts moved from the centroid to the origin), then geodetic, then PUW 1992.
pipeline="+proj=pipeline
  +step +proj=helmert +x=-0.0383934 +y=-0.4521211 +z=0.5354832
        +rx=-0.0173386 +ry=0.0102431 +rz=0.0039623 +s=-0.05948 +convention=position_vector
  +step +inv +proj=cart +ellps=GRS80
  +step +proj=tmerc +lat_0=0 +lon_0=19 +k=0.9993 +x_0=500000 +y_0=-5300000 +ellps=GRS80"

# wall seconds, CPU seconds (user + system, all threads), peak kB of a command,
# from /usr/bin/time -v
measure_once() {
  local log="$data/time.log"
  /usr/bin/time -v "$@" 2>"$log" >/dev/null || { cat "$log" >&2; return 1; }
  local wall cpu rss
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$log" |
         awk -F: '{ if (NF == 3) print $1*3600 + $2*60 + $3; else print $1*60 + $2 }')
  cpu=$(awk -F': ' '/User time|System time/ {s += $2} END {print s}' "$log")
  rss=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$log")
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

# Wall times mean something only on an otherwise idle machine.
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
printf '%-9s %-15s %9s %9s %12s %10s\n' points program wall_s cpu_s points/s peak_MB
for count in 100000 1000000; do
  folder="$data/n$count"
  if [ ! -f "$folder/XYZ_1989" ]; then
    mkdir -p "$folder"
    python3 "$here/make_points.py" "$count" "$folder/XYZ_1989" "$folder/cct_input"
  fi
  # The two programs in turn, BENCH_REPEAT times (default 5), so that both meet the same
  # moments of a shared machine; the run with the least wall time of each counts. cct
  # writes its result to a file, as koordex-batch does.
  kx_best=""
  cct_best=""
  for ((run = 0; run < ${BENCH_REPEAT:-5}; ++run)); do
    kx_best=$(better "$kx_best" "$(measure_once "$tool" --folder "$folder" --from 1989 --to 2000 \
                                                 --decimals 5 --extra both)")
    cct_best=$(better "$cct_best" "$(measure_once cct -o "$folder/cct_output" $pipeline "$folder/cct_input")")
  done
  read -r kx_time kx_cpu kx_rss <<<"$kx_best"
  read -r cct_time cct_cpu cct_rss <<<"$cct_best"
  for row in "koordex-batch $kx_time $kx_cpu $kx_rss" "cct $cct_time $cct_cpu $cct_rss"; do
    set -- $row
    awk -v n="$count" -v p="$1" -v t="$2" -v c="$3" -v m="$4" \
      'BEGIN { printf "%-9d %-15s %9.2f %9.2f %12.0f %10.1f\n", n, p, t, c, (t > 0 ? n / t : 0), m / 1024 }'
  done
  awk -v a="$kx_time" -v b="$cct_time" -v c="$kx_cpu" -v d="$cct_cpu" \
    'BEGIN { printf "          ratio koordex-batch / cct -o: wall %.2f (target <= 0.30 on 8 cores or more, <= 0.50 on 2), cpu %.2f (target <= 0.80)\n",
             (b > 0 ? a / b : 0), (d > 0 ? c / d : 0) }'
done

# Where a point's processor time goes: each stage alone on one thread, lines in memory,
# beside what the target leaves per point (cct's processor time of the 10^6 run).
stages="$build/bin/koordex-stages"
if [ -x "$stages" ]; then
  echo
  "$stages" "$data/n1000000/XYZ_1989" "$cct_cpu"
fi
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
