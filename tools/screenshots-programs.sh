#!/usr/bin/env bash
# Screenshots of the main windows of quasimod_2008R and KOORDEX (the Qt front-end, qt/) under
# a virtual X server (Xvfb), each started from a work folder holding a copy of the program and
# of its sample lists, as the README describes. Writes docs/screenshots/quasimod_2008R.png,
# quasimod_2008R-evrf2007.png (the datum EVRF2007 chosen by a click) and KOORDEX.png.
#   bash tools/screenshots-programs.sh [BUILD_DIR]        (default: build)
# Needs xvfb (xvfb-run), xdotool and imagemagick (import).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
out="$root/docs/screenshots"
cmake --build "$build" --target quasimod_2008R KOORDEX quasimod-default-model \
  quasimod-evrf2007-model -j2 >/dev/null
for tool in xvfb-run import xdotool; do
  command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb xdotool imagemagick)" >&2; exit 1; }
done

# A fixed folder, since the status bar shows it in the pictures.
work="${TMPDIR:-/tmp}/geodetic-programs-screenshots"
rm -rf "$work"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/quasimod" "$work/koordex" "$out"
cp "$build/bin/quasimod_2008R" "$build/bin/quasimod_2008R.bin" "$build/bin/quasimod_EVRF2007.bin" \
   "$root"/samples/geoid/* "$work/quasimod/"
cp "$build/bin/KOORDEX" "$root"/samples/etrf/* "$work/koordex/"

# Inside the virtual display: start a program, wait for its window, take the client area
# at the window's fixed place (no window manager, so no frame), end the program.
cat > "$work/shoot.sh" <<'INNER'
set -euo pipefail
shoot() {  # program, width x height, output[, x y of a click in the window first]
  QT_QPA_PLATFORM=xcb "$1" &
  local pid=$!
  sleep 3
  if [ $# -ge 5 ]; then
    xdotool mousemove $((260 + $4)) $((174 + $5)) click 1
    sleep 1
  fi
  import -window root -crop "$2+260+174" +repage "$3"
  kill "$pid"
  wait "$pid" 2>/dev/null || true
}
shoot "$WORK/quasimod/quasimod_2008R" 757x567 "$OUT/quasimod_2008R.png"
# The round button EVRF2007 (RadioButton5, at 666, 135 in the window's table).
shoot "$WORK/quasimod/quasimod_2008R" 757x567 "$OUT/quasimod_2008R-evrf2007.png" 680 143
shoot "$WORK/koordex/KOORDEX" 808x567 "$OUT/KOORDEX.png"
INNER
WORK="$work" OUT="$out" LC_ALL=C.UTF-8 \
  xvfb-run -a -s "-screen 0 1280x1024x24" bash "$work/shoot.sh"
echo "$out/quasimod_2008R.png"
echo "$out/quasimod_2008R-evrf2007.png"
echo "$out/KOORDEX.png"
