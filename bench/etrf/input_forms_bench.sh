#!/usr/bin/env bash
# The input forms of koordex-batch against each other and against PROJ's cct: the same 10^6
# points over Poland as XYZ_1989, blh_1989, xy92_1989 and xy2000_1989 (the last three as
# KOORDEX writes them, made from the first by a run ETRF89 -> ETRF89), each run
# ETRF89 -> ETRF2000 with 5 decimals and all three additional lists; cct runs each form's
# equivalent pipeline (its input made by cct from the same points). Prints wall and CPU time
# (user + system, all threads) of the best of BENCH_REPEAT runs (default 3), the CPU time per
# line, and each form's ratio to the XYZ form (target: at most 1.2) and to cct.
# Usage: bash bench/etrf/input_forms_bench.sh [BUILD_DIR] [POINTS]   Not run by CTest.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
build="${1:-$repo/build}"
count="${2:-1000000}"
tool="$build/bin/koordex-batch"
[ -x "$tool" ] || { echo "no $tool: build first" >&2; exit 1; }
command -v cct >/dev/null || { echo "cct missing (Debian package proj-bin)" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time missing (Debian package time)" >&2; exit 1; }

data="${BENCH_DATA:-/tmp/koordex-input-bench}/n$count"
mkdir -p "$data"
puw92="+proj=tmerc +lat_0=0 +lon_0=19 +k=0.9993 +x_0=500000 +y_0=-5300000 +ellps=GRS80"
# cct takes one zone: every point in zone 7 (the cost is the same).
pl2000_zone7="+proj=tmerc +lat_0=0 +lon_0=21 +k=0.999923 +x_0=7500000 +y_0=0 +ellps=GRS80"
helmert="+step +proj=helmert +x=-0.0383934 +y=-0.4521211 +z=0.5354832
  +rx=-0.0173386 +ry=0.0102431 +rz=0.0039623 +s=-0.05948 +convention=position_vector"
# After the frame step: B, L, H and both planes, as the three additional lists need them.
out_steps="+step +inv +proj=cart +ellps=GRS80 +step +proj=tmerc +lat_0=0 +lon_0=19 +k=0.9993
  +x_0=500000 +y_0=-5300000 +ellps=GRS80"

if [ ! -f "$data/XYZ_1989" ]; then
  python3 "$here/make_points.py" "$count" "$data/XYZ_1989" "$data/cct_xyz"
  "$tool" --folder "$data" --from 1989 --to 1989 --decimals 5 --extra all 2>/dev/null
  cp "$data/blh_1989" "$data/blh.keep"; cp "$data/xy92_1989" "$data/xy92.keep"
  cp "$data/xy2000_1989" "$data/xy2000.keep"
  cct -d 9 -o "$data/cct_blh" +proj=pipeline +step +inv +proj=cart +ellps=GRS80 "$data/cct_xyz"
  cct -d 5 -o "$data/cct_puw" +proj=pipeline +step +inv +proj=cart +ellps=GRS80 \
    +step $puw92 "$data/cct_xyz"
  cct -d 5 -o "$data/cct_pl2000" +proj=pipeline +step +inv +proj=cart +ellps=GRS80 \
    +step $pl2000_zone7 "$data/cct_xyz"
fi

measure_once() {  # wall and CPU seconds of a command
  local log="$data/time.log"
  /usr/bin/time -v "$@" 2>"$log" >/dev/null || { cat "$log" >&2; return 1; }
  local wall cpu
  wall=$(awk -F': ' '/Elapsed \(wall clock\)/ {print $2}' "$log" |
         awk -F: '{ if (NF == 3) print $1*3600 + $2*60 + $3; else print $1*60 + $2 }')
  cpu=$(awk -F': ' '/User time|System time/ {s += $2} END {print s}' "$log")
  echo "$wall $cpu"
}
best() {  # the least wall time of BENCH_REPEAT runs of a command
  local result="" one
  for ((run = 0; run < ${BENCH_REPEAT:-3}; ++run)); do
    one=$(measure_once "$@")
    if [ -z "$result" ] || awk -v a="${one%% *}" -v b="${result%% *}" 'BEGIN { exit !(a < b) }'; then
      result="$one"
    fi
  done
  echo "$result"
}

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc), points: $count"
printf '%-7s %9s %9s %12s %10s %9s %9s %8s\n' form wall_s cpu_s cpu_us/line vs_xyz cct_wall cct_cpu vs_cct
xyz_cpu=""
for form in xyz blh puw92 pl2000; do
  case $form in
    xyz) input="" cct_in=cct_xyz
         pipeline="+proj=pipeline $helmert $out_steps" ;;
    blh) cp "$data/blh.keep" "$data/blh_1989"; cct_in=cct_blh
         pipeline="+proj=pipeline +step +proj=cart +ellps=GRS80 $helmert $out_steps" ;;
    puw92) cp "$data/xy92.keep" "$data/xy92_1989"; cct_in=cct_puw
         pipeline="+proj=pipeline +step +inv $puw92 +step +proj=cart +ellps=GRS80 $helmert $out_steps" ;;
    pl2000) cp "$data/xy2000.keep" "$data/xy2000_1989"; cct_in=cct_pl2000
         pipeline="+proj=pipeline +step +inv $pl2000_zone7 +step +proj=cart +ellps=GRS80 $helmert $out_steps" ;;
  esac
  read -r wall cpu <<<"$(best "$tool" --folder "$data" --from 1989 --to 2000 --input "$form" \
                              --decimals 5 --extra all)"
  read -r cwall ccpu <<<"$(best cct -o "$data/cct_out" $pipeline "$data/$cct_in")"
  [ -n "$xyz_cpu" ] || xyz_cpu=$cpu
  awk -v f="$form" -v w="$wall" -v c="$cpu" -v n="$count" -v x="$xyz_cpu" -v cw="$cwall" -v cc="$ccpu" \
    'BEGIN { printf "%-7s %9.2f %9.2f %12.3f %10.2f %9.2f %9.2f %8.2f\n", f, w, c, c / n * 1e6,
             c / x, cw, cc, (cc > 0 ? c / cc : 0) }'
done
echo "vs_xyz: CPU time of the form's run over the XYZ run's (target <= 1.2); vs_cct: over cct's"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
