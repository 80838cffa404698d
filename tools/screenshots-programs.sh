#!/usr/bin/env bash
# Screenshots of the main windows of quasimod_2008R and KOORDEX (the Qt front-end, qt/) under
# a virtual X server (Xvfb), each started from a work folder holding a copy of the program and
# of its sample lists, as the README describes. Writes docs/screenshots/quasimod_2008R.png,
# docs/screenshots/quasimod_2008R-evrf2007.png (the datum EVRF2007 chosen by a click),
# docs/screenshots/KOORDEX.png and docs/screenshots/KOORDEX-pl2000.png (all three additional
# lists chosen, their panels shown); then the map window of each on the same samples after a
# run by clicks (qt/tools/map_screenshots.cpp): docs/screenshots/quasimod_2008R-map.png,
# KOORDEX-map.png, KOORDEX-map-blunder.png (a point across the globe) and
# KOORDEX-map-zones.png (the PL-2000 zones' labels at small scale). SCALED=1: both main windows on a screen scaled to 150 %
# (quasimod_2008R-150.png, KOORDEX-150.png).
#   bash tools/screenshots-programs.sh [BUILD_DIR]        (default: build)
# Needs xvfb (xvfb-run), imagemagick (import) and xdotool.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="$root/docs/screenshots"
cmake --build "$build" --target quasimod_2008R KOORDEX quasimod-default-model \
  quasimod-evrf2007-model map_screenshots -j2 >/dev/null
for tool in xvfb-run import xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb imagemagick xdotool)" >&2; exit 1; }
done

# A fixed folder, since the status bar shows it in the pictures.
work="${TMPDIR:-/tmp}/geodetic-programs-screenshots"
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/quasimod" "$work/koordex" "$out"
cp "$build/bin/quasimod_2008R" "$build/bin/quasimod_2008R.bin" "$build/bin/quasimod_EVRF2007.bin" \
   "$root"/samples/geoid/* "$work/quasimod/"
cp "$build/bin/KOORDEX" "$root"/samples/etrf/* "$work/koordex/"
mkdir -p "$work/koordex-plane" "$work/plane-source"
cp "$build/bin/KOORDEX" "$root"/samples/etrf/* "$work/koordex-plane/"
cp "$root"/samples/etrf/XYZ_2000 "$work/plane-source/"
"$build/bin/koordex-batch" --folder "$work/plane-source" --from 2000 --to 2000 \
  --extra puw2000 2>/dev/null
cp "$work/plane-source/xy2000_2000" "$work/koordex-plane/"

# Inside the virtual display: start a program, wait for its window, take the client area
# at the window's fixed place (no window manager, so no frame), end the program.
cat > "$work/shoot.sh" <<'INNER'
set -euo pipefail
shoot() {  # program, width x height, output[, "last": the last item of the additional
          # lists box | x y: a click in the window first]
  QT_QPA_PLATFORM=xcb "$1" &
  local pid=$!
  sleep 3
  if [ "${4:-}" = last ]; then
    # ComboBox2 at (632, 168, 161 x 24) in the window at (260, 174): its arrow opens the
    # list, End and Return pick the last item.
    xdotool mousemove $((260 + 783)) $((174 + 180)) click 1
    sleep 1
    xdotool key End Return
  elif [ "${4:-}" = inputlast ]; then
    # ComboBox3 at (232, 168, 161 x 24): its last item, PL-2000; then RadioButton3 (56, 192
    # in GroupBox1 at 16, 208).
    xdotool mousemove $((260 + 383)) $((174 + 180)) click 1
    sleep 1
    xdotool key End Return
    sleep 1
    xdotool mousemove $((260 + 80)) $((174 + 408)) click 1
    sleep 1
  elif [ $# -ge 5 ]; then
    xdotool mousemove $((260 + $4)) $((174 + $5)) click 1
    sleep 1
  fi
  import -window root -crop "$2+260+174" +repage "$3"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
# On a screen scaled to 150 % (1920 x 1080): the window wherever it was placed, found by its
# title, whole.
shoot_scaled() {  # program, title, output
  QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5 "$1" &
  local pid=$! id=""
  for _ in $(seq 1 40); do
    id=$(xdotool search --onlyvisible --name "$2" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    sleep 0.25
  done
  sleep 2
  import -window "$id" "$3"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
if [ "$SCALED" = 1 ]; then
  shoot_scaled "$WORK/quasimod/quasimod_2008R" "QUASIMOD_2008R" "$OUT/quasimod_2008R-150.png"
  shoot_scaled "$WORK/koordex/KOORDEX" "KOORDEX   v" "$OUT/KOORDEX-150.png"
else
  shoot "$WORK/quasimod/quasimod_2008R" 757x567 "$OUT/quasimod_2008R.png"
  # The round button EVRF2007 (RadioButton5, at 666, 135 in the window's table).
  shoot "$WORK/quasimod/quasimod_2008R" 757x567 "$OUT/quasimod_2008R-evrf2007.png" 680 143
  shoot "$WORK/koordex/KOORDEX" 888x567 "$OUT/KOORDEX.png"
  shoot "$WORK/koordex/KOORDEX" 888x567 "$OUT/KOORDEX-pl2000.png" last
  shoot "$WORK/koordex-plane/KOORDEX" 888x567 "$OUT/KOORDEX-input-pl2000.png" inputlast
fi
INNER
if [ "${SCALED:-0}" = 1 ]; then
  WORK="$work" OUT="$out" SCALED=1 LC_ALL=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1920x1080x24" bash "$work/shoot.sh"
  echo "$out/quasimod_2008R-150.png"
  echo "$out/KOORDEX-150.png"
else
  WORK="$work" OUT="$out" SCALED=0 LC_ALL=C.UTF-8 \
    xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/shoot.sh"
  echo "$out/quasimod_2008R.png"
  echo "$out/quasimod_2008R-evrf2007.png"
  echo "$out/KOORDEX.png"
  echo "$out/KOORDEX-pl2000.png"
  echo "$out/KOORDEX-input-pl2000.png"
  QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" \
    "$build/bin/map_screenshots" "$root/samples" "$build/bin/quasimod_2008R.bin" "$out"
fi
