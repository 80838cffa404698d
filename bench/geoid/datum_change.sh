#!/usr/bin/env bash
# Benchmark of the change of datum of normal heights (tasks 4 and 5) and of plane positions,
# against PROJ's cct on the same points:
#   bash bench/geoid/datum_change.sh [build folder (default build)] [points (default 1000000)]
# The points lie on Poland's land (inside the model of height differences); their lists are
# made once into $QUASIMOD_BENCH_DIR (default /tmp/quasimod-bench)/datum-<points>: B, L, and
# the same points as PL-2000 and PUW 1992 x, y made by cct's tmerc. Prints the wall and CPU
# time of each run (the least wall time of BENCH_REPEAT runs, default 3) and the ratios the
# work must keep: a point of task 4 or 5 against one of task 2 (frames ETRF2000 and ETRF89),
# a plane position against a B, L one, and each against cct doing the same per point
# (vgridshift on the 2011 Kronstadt'86 grid, inverse vgridshift on the 2011 EVRF2007 grid,
# and for plane positions the inverse tmerc before them).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
count="${2:-1000000}"
data="${QUASIMOD_BENCH_DIR:-/tmp/quasimod-bench}/datum-$count"
batch="$build/bin/quasimod-batch"
kron=$root/data/geoid/pl_gugik_geoid2011-PL-KRON86-NH.tif
evrf=$root/data/geoid/pl_gugik_geoid2011-PL-EVRF2007-NH.tif
for needed in "$batch" "$build/bin/quasimod_2008R.bin" "$build/bin/quasimod_K86_EVRF2007.bin" \
              "$kron" "$evrf" /usr/bin/time; do
  [ -e "$needed" ] || { echo "missing $needed" >&2; exit 1; }
done
puw="+proj=tmerc +lat_0=0 +lon_0=19 +k=0.9993 +x_0=500000 +y_0=-5300000 +ellps=GRS80"
zone7="+proj=tmerc +lat_0=0 +lon_0=21 +k=0.999923 +x_0=7500000 +y_0=0 +ellps=GRS80"

if [ ! -s "$data/pl2000/blh_n86" ]; then
  mkdir -p "$data/bl" "$data/pl2000" "$data/puw92"
  # Points of zone 7 (19.5 to 22.5 E), so that one tmerc makes all their PL-2000 x, y.
  python3 "$root/bench/geoid/random_points.py" "$count" 2007 50.3 53.9 19.6 22.4 "$data/bl/blh_n86" \
    "$data/geodetic.in"
  for kind in pl2000 puw92; do
    definition=$([ "$kind" = pl2000 ] && echo "$zone7" || echo "$puw")
    # shellcheck disable=SC2086
    cct -d 3 $definition "$data/geodetic.in" >"$data/$kind/plane.out"
    paste -d' ' <(awk '{print $2, $1, $3}' "$data/$kind/plane.out") <(cut -d' ' -f1 "$data/bl/blh_n86") |
      awk '{printf "%s %s %s %s\r\n", $4, $1, $2, $3}' >"$data/$kind/blh_n86"
    awk '{print $2, $1, $3}' "$data/$kind/plane.out" | awk '{print $2, $1, $3}' >"$data/$kind/cct.in"
  done
  cp "$data/bl/blh_n86" "$data/bl/blh_e"
  for kind in bl pl2000 puw92; do cp "$data/$kind/blh_n86" "$data/$kind/blh_n07"; done
fi
for kind in bl pl2000 puw92; do
  cp "$build/bin/quasimod_2008R.bin" "$build/bin/quasimod_K86_EVRF2007.bin" "$data/$kind/"
done

measure_once() {  # prints "<wall> <cpu>"
  local log
  log=$(mktemp)
  /usr/bin/time -v "$@" >/dev/null 2>"$log" || { cat "$log" >&2; rm -f "$log"; return 1; }
  awk -F': ' '/Elapsed \(wall clock\)/ {n = split($2, p, ":"); s = 0; for (i = 1; i <= n; i++) s = s * 60 + p[i]; w = s}
              /User time|System time/ {c += $2} END {print w, c}' "$log"
  rm -f "$log"
}
best() {  # best <label> <command...>: the least wall time of the runs
  local result="" run
  for ((run = 0; run < ${BENCH_REPEAT:-3}; ++run)); do
    local now
    now=$(measure_once "${@:2}")
    if [ -z "$result" ] || awk -v a="${now%% *}" -v b="${result%% *}" 'BEGIN { exit !(a < b) }'; then
      result=$now
    fi
  done
  echo "$result"
}

difference="+step +proj=vgridshift +grids=$kron +multiplier=1 +step +inv +proj=vgridshift +grids=$evrf +multiplier=1"
echo "== tasks 4 and 5 and plane positions: $count points ($(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg))"
declare -A wall cpu
run() {  # run <name> <command...>
  read -r "wall[$1]" "cpu[$1]" <<<"$(best "$@")"
  printf '%-34s %8.3f s (CPU %.3f s)\n' "$1" "${wall[$1]}" "${cpu[$1]}"
}
run "task 2, B, L, ETRF2000" "$batch" --folder "$data/bl" --frame 2000 --tasks 2
run "task 2, B, L, ETRF89" "$batch" --folder "$data/bl" --frame 1989 --tasks 2
run "task 4, B, L" "$batch" --folder "$data/bl" --frame 2000 --tasks 4
run "task 5, B, L" "$batch" --folder "$data/bl" --frame 2000 --tasks 5
run "task 4, PL-2000" "$batch" --folder "$data/pl2000" --frame 2000 --tasks 4 --position pl2000
run "task 4, PUW 1992" "$batch" --folder "$data/puw92" --frame 2000 --tasks 4 --position puw92
# shellcheck disable=SC2086
run "cct, B, L" cct -d 4 -o "$data/cct-bl.out" +proj=pipeline $difference "$data/geodetic.in"
# shellcheck disable=SC2086
run "cct, PL-2000" cct -d 4 -o "$data/cct-pl2000.out" +proj=pipeline +step +inv $zone7 $difference \
  "$data/pl2000/cct.in"
# shellcheck disable=SC2086
run "cct, PUW 1992" cct -d 4 -o "$data/cct-puw92.out" +proj=pipeline +step +inv $puw $difference \
  "$data/puw92/cct.in"
ratio() {
  awk -v a="${wall[$1]}" -v b="${wall[$2]}" -v p="${cpu[$1]}" -v q="${cpu[$2]}" -v t="$3" -v name="$4" \
    'BEGIN { printf "  %-30s wall %.3f, CPU %.3f%s\n", name, a / b, (q > 0 ? p / q : 0), t }'
}
echo "ratios:"
ratio "task 4, B, L" "task 2, B, L, ETRF2000" " (at most 1)" "task 4 / task 2 (ETRF2000)"
ratio "task 5, B, L" "task 2, B, L, ETRF2000" " (at most 1)" "task 5 / task 2 (ETRF2000)"
ratio "task 4, B, L" "task 2, B, L, ETRF89" " (at most 1)" "task 4 / task 2 (ETRF89)"
ratio "task 4, PL-2000" "task 4, B, L" " (at most 1.2)" "PL-2000 / B, L (task 4)"
ratio "task 4, PUW 1992" "task 4, B, L" " (at most 1.2)" "PUW 1992 / B, L (task 4)"
ratio "task 4, B, L" "cct, B, L" "" "task 4 / cct (B, L)"
ratio "task 4, PL-2000" "cct, PL-2000" "" "task 4 / cct (PL-2000)"
ratio "task 4, PUW 1992" "cct, PUW 1992" "" "task 4 / cct (PUW 1992)"
