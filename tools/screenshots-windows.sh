#!/usr/bin/env bash
# Screenshots of the Windows programs as they look under Wine: both main windows on their
# sample lists (KOORDEX also with all three additional lists chosen), the list editor and both
# map windows, each a whole window with its frame. Writes docs/screenshots/
# quasimod_2008R-windows.png, quasimod_2008R-evrf2007-windows.png (the datum EVRF2007 chosen
# by a click), quasimod_2008R-datum-change-windows.png (then task 4 ticked and the positions
# PL-2000 chosen by clicks), KOORDEX-windows.png, KOORDEX-pl2000-windows.png,
# KOORDEX-input-pl2000-windows.png (the input form PL-2000 chosen, in a folder that also
# holds xy2000_2000 made from the samples by the Linux koordex-batch),
# editor-windows.png, quasimod_2008R-map-windows.png and KOORDEX-map-windows.png
# (SCALED=1: at 144 DPI, each name ending in -150).
#   bash tools/screenshots-windows.sh
# Needs the MinGW build (scripts/windows-test.sh), the model from the Linux build
# (LINUX_BUILD, default build/), xvfb, xdotool and imagemagick.
#
# Wine runs on a virtual X server with its own window frames (no window manager), in a
# prefix of its own (build-mingw/wineprefix-x11) with the fonts of a Windows system and the
# standard Windows colours for tooltips and window borders (Wine's own scheme draws them
# white, which hides the highlight of the lists found).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
# Wine's programs start with a fixed address-space layout (scripts/wine-run.sh says why).
source scripts/wine-layout.sh
if ! wine_layout_is_fixed && wine_layout_can_be_fixed; then
  exec setarch -R bash "$0" "$@"
fi
windows_build="$root/build-mingw"
linux_build="${LINUX_BUILD:-$root/build}"
out="$root/docs/screenshots"
source scripts/packages.sh
install_missing_packages xvfb xdotool imagemagick wine64 fonts-wine fonts-liberation
for needed in "$windows_build/bin/quasimod_2008R.exe" "$windows_build/bin/KOORDEX.exe" \
              "$linux_build/bin/quasimod_2008R.bin" "$linux_build/bin/quasimod_EVRF2007.bin"; do
  [ -e "$needed" ] || { echo "missing $needed: build first" >&2; exit 1; }
done

# A fixed folder, since the status bar shows it in the pictures.
work="${TMPDIR:-/tmp}/geodetic-programs-windows-screenshots"
rm -rf "$work"
mkdir -p "$work/quasimod" "$work/koordex" "$out"
cp "$windows_build/bin/quasimod_2008R.exe" "$linux_build/bin/quasimod_2008R.bin" \
   "$linux_build/bin/quasimod_EVRF2007.bin" "$linux_build/bin/quasimod_K86_EVRF2007.bin" \
   samples/geoid/* "$work/quasimod/"
cp "$windows_build/bin/KOORDEX.exe" samples/etrf/* "$work/koordex/"
mkdir -p "$work/koordex-plane" "$work/plane-source"
cp "$windows_build/bin/KOORDEX.exe" samples/etrf/* "$work/koordex-plane/"
cp samples/etrf/XYZ_2000 "$work/plane-source/"
"$linux_build/bin/koordex-batch" --folder "$work/plane-source" --from 2000 --to 2000 \
  --extra puw2000 2>/dev/null
cp "$work/plane-source/xy2000_2000" "$work/koordex-plane/"

cat >"$work/shoot.sh" <<'INNER'
set -euo pipefail
source scripts/wine-prefix.sh
prepare_wine_prefix "$WINDOWS_BUILD/wineprefix-x11" x11
for colour in "InfoWindow=255 255 225" "ActiveBorder=180 180 180" "InactiveBorder=244 247 252"; do
  wine reg add 'HKCU\Control Panel\Colors' /v "${colour%%=*}" /t REG_SZ /d "${colour#*=}" /f \
    >/dev/null 2>&1
done
# SCALED=1: Windows' 150 % (144 DPI), the screen 1920 x 1080 as on most 14-15" laptops.
if [ "$SCALED" = 1 ]; then
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
else
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
fi
wineserver -k 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT

window_of() {  # the X window whose title matches, once it is there
  local id=""
  for _ in $(seq 1 120); do
    id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && break
    sleep 0.25
  done
  [ -n "$id" ] || { echo "no window \"$1\"" >&2; return 1; }
  echo "$id"
}

# Clicks the point (x, y) of a window's client area of the given size.
click_client() {  # window, client width, client height, x, y
  local geometry left top width height border caption
  eval "$(xdotool getwindowgeometry --shell "$1")"
  left=$X top=$Y width=$WIDTH height=$HEIGHT
  border=$(( (width - $2) / 2 ))
  caption=$(( height - $3 - border ))
  xdotool mousemove $((left + border + $4)) $((top + caption + $5)) click 1
}

(cd "$WORK/quasimod" && LANG=pl_PL.UTF-8 wine quasimod_2008R.exe >/dev/null 2>&1 &)
main=$(window_of "QUASIMOD_2008R")
sleep 2
import -window "$main" "$OUT/quasimod_2008R-windows$SUFFIX.png"
at_dpi() { echo $(( ($1 * ${DPI} + 48) / 96 )); }  # table pixels on this screen
click_client "$main" "$(at_dpi 757)" "$(at_dpi 677)" "$(at_dpi 620)" "$(at_dpi 167)"  # EVRF2007
sleep 1
import -window "$main" "$OUT/quasimod_2008R-evrf2007-windows$SUFFIX.png"
click_client "$main" "$(at_dpi 757)" "$(at_dpi 677)" "$(at_dpi 144)" "$(at_dpi 552)"  # task 4
click_client "$main" "$(at_dpi 757)" "$(at_dpi 677)" "$(at_dpi 610)" "$(at_dpi 234)"  # PL-2000
sleep 1
import -window "$main" "$OUT/quasimod_2008R-datum-change-windows$SUFFIX.png"
click_client "$main" "$(at_dpi 757)" "$(at_dpi 677)" "$(at_dpi 84)" "$(at_dpi 336)"  # list BL
editor=$(window_of '\\bl$')
sleep 2
import -window "$editor" "$OUT/editor-windows$SUFFIX.png"
wineserver -k; sleep 1

# Started anew: the editor, on top of every window, covers the picture.
(cd "$WORK/quasimod" && LANG=pl_PL.UTF-8 wine quasimod_2008R.exe >/dev/null 2>&1 &)
main=$(window_of "QUASIMOD_2008R")
sleep 2
click_client "$main" "$(at_dpi 757)" "$(at_dpi 677)" "$(at_dpi 64)" "$(at_dpi 64)"  # the map
map=$(window_of "MAPA PUNKT")
sleep 2
import -window "$map" "$OUT/quasimod_2008R-map-windows$SUFFIX.png"
wineserver -k; sleep 1

(cd "$WORK/koordex" && LANG=pl_PL.UTF-8 wine KOORDEX.exe >/dev/null 2>&1 &)
main=$(window_of "KOORDEX   v")
sleep 2
import -window "$main" "$OUT/KOORDEX-windows$SUFFIX.png"
# All three additional lists: into ComboBox2's field (632, 168), then Down to its last item
# (the arrow keys of a drop-down combo box pick the next item without opening the list).
click_client "$main" "$(at_dpi 888)" "$(at_dpi 567)" "$(at_dpi 700)" "$(at_dpi 180)"
sleep 1
xdotool key Down Down Down Down Down Down Down Down
sleep 2
import -window "$main" "$OUT/KOORDEX-pl2000-windows$SUFFIX.png"
click_client "$main" "$(at_dpi 888)" "$(at_dpi 567)" "$(at_dpi 80)" "$(at_dpi 328)"  # input XYZ_2005
click_client "$main" "$(at_dpi 888)" "$(at_dpi 567)" "$(at_dpi 64)" "$(at_dpi 56)"  # the axes: map
map=$(window_of "MAPA PUNKT")
sleep 2
import -window "$map" "$OUT/KOORDEX-map-windows$SUFFIX.png"
wineserver -k; sleep 1

# The input form PL-2000: into ComboBox3's field (232, 168), Down to its last item, then
# the input list of ETRF2000 (RadioButton3).
(cd "$WORK/koordex-plane" && LANG=pl_PL.UTF-8 wine KOORDEX.exe >/dev/null 2>&1 &)
main=$(window_of "KOORDEX   v")
sleep 2
click_client "$main" "$(at_dpi 888)" "$(at_dpi 567)" "$(at_dpi 300)" "$(at_dpi 180)"
sleep 1
xdotool key Down Down Down
sleep 1
click_client "$main" "$(at_dpi 888)" "$(at_dpi 567)" "$(at_dpi 80)" "$(at_dpi 408)"
sleep 2
import -window "$main" "$OUT/KOORDEX-input-pl2000-windows$SUFFIX.png"
wineserver -k
INNER
if [ "${SCALED:-0}" = 1 ]; then
  WORK="$work" OUT="$out" WINDOWS_BUILD="$windows_build" SCALED=1 SUFFIX=-150 DPI=144 \
    xvfb-run -a -s "-screen 0 1920x1080x24 -dpi 144" bash "$work/shoot.sh"
else
  WORK="$work" OUT="$out" WINDOWS_BUILD="$windows_build" SCALED=0 SUFFIX= DPI=96 \
    xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" bash "$work/shoot.sh"
fi
rm -rf "$work"
ls -l "$out"/*-windows.png
