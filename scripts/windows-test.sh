#!/usr/bin/env bash
# The Windows build, tested under Wine, in one command:
#
#   scripts/windows-test.sh
#
# 1. Installs what it needs when missing (as root, with apt-get; otherwise it prints the
#    command): MinGW-w64 GCC, Wine, GoogleTest's sources, what the Linux tools need, and
#    for the window tests a private print server (CUPS) and the tools that read its output.
# 2. Cross-builds with MinGW-w64 into build-mingw/ (cmake/mingw-w64-x86_64.cmake), statically
#    linked, one file per program: the core, both runs, the window core, koordex-batch.exe,
#    quasimod-batch.exe, the two desktop programs KOORDEX.exe and quasimod_2008R.exe (the
#    native Win32 front-end, win32/) and the tests. Not built for Windows: the Qt windows (no
#    Qt for MinGW in Debian) and quasimod-model (no PROJ for MinGW in Debian), with the tests
#    that need PROJ.
# 3. Runs every unit test program under Wine (a prefix of its own in build-mingw/wineprefix,
#    Wine's null graphics driver: no display needed).
# 4. Builds the Linux tools and the default model into build-win-linux/ and checks that the
#    Windows tools write byte-identical lists (scripts/windows-identity.sh); then lists held
#    open by another program, a read-only list and a work folder deeper than 260 characters
#    (scripts/windows-file-situations.sh).
# 5. Drives the real windows of both programs under Wine (win32_front_tests.exe, Polish
#    locale): runs by clicks compared byte for byte with the batch tools, the editor, help,
#    printing to a private print server's PostScript queue (the job read back with
#    scripts/windows-print-check.py), and printing with no printer at all.
#
# Exit status 0 when everything passed. The last line counts the test programs and the
# checks.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

packages=(
  g++-mingw-w64-x86-64-posix wine64 googletest
  build-essential cmake pkg-config libgtest-dev libgmock-dev
  libproj-dev libtiff-dev proj-data python3
  fonts-wine fonts-liberation locales ghostscript poppler-utils xvfb
  cups  # the whole print system: the server alone lacks the driver helper and the filters
)
source scripts/packages.sh
install_missing_packages "${packages[@]}"

jobs=$(nproc)
windows_build="$root/build-mingw"
# LINUX_BUILD: an existing Linux build folder to take the Linux tools from (the test command
# passes build/, already configured); otherwise a folder of this script's own.
linux_build="${LINUX_BUILD:-$root/build-win-linux}"

echo "== Cross-building for Windows into $windows_build"
cmake -S . -B "$windows_build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DWITH_QT=OFF -DWITH_PROJ_TOOLS=OFF -DWARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$windows_build" -j"$jobs" >/dev/null

echo "== Building the Linux tools into $linux_build"
if [ -z "${LINUX_BUILD:-}" ]; then
  cmake -S . -B "$linux_build" -DCMAKE_BUILD_TYPE=Release -DWITH_QT=OFF -DWITH_PROJ_TOOLS=ON >/dev/null
fi
cmake --build "$linux_build" -j"$jobs" --target koordex-batch quasimod-batch quasimod-default-model \
  quasimod-evrf2007-model >/dev/null

# Wine, set up without questions or windows: no Mono or Gecko installers, no debug output,
# the null graphics driver, the fonts of a Windows system.
unset DISPLAY WAYLAND_DISPLAY
source scripts/wine-prefix.sh
source scripts/print-server.sh
prepare_wine_prefix "$windows_build/wineprefix" null
print_server="$windows_build/print-server"
trap 'wineserver -k 2>/dev/null || true; stop_print_server "$print_server"' EXIT

echo "== Unit tests under Wine"
passed=0
failed=0
for program in "$windows_build"/bin/*_tests.exe; do
  name=$(basename "$program" .exe)
  [ "$name" = win32_front_tests ] && continue  # the windows' own run, below
  log="$windows_build/$name.log"
  status=0
  # Started from the test folder: fixture paths such as /work/... then lie on drive Z:.
  (cd "$windows_build" && timeout 1800 wine "$program" --gtest_brief=1 >"$log" 2>&1) || status=$?
  summary=$(grep -E '^\[  PASSED  \]|^\[  FAILED  \] [0-9]+ test' "$log" | tr '\n' ' ' || true)
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1))
    echo "  $name: $summary"
  else
    failed=$((failed + 1))
    echo "  $name FAILED (exit $status): $summary -- see $log"
    grep -E '^\[  FAILED  \]|Failure|Unhandled exception' "$log" | head -20 | sed 's/^/    /'
  fi
done

echo "== Byte-identity of the Windows and Linux tools"
if bash scripts/windows-identity.sh "$windows_build/bin" "$linux_build/bin" \
     "$linux_build/bin/quasimod_2008R.bin"; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

echo "== Lists held by other programs, read-only lists, a deep folder"
if bash scripts/windows-file-situations.sh "$windows_build/bin" "$linux_build/bin" \
     "$linux_build/bin/quasimod_2008R.bin"; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
fi

echo "== The windows of both programs under Wine"
# The locale on Wine's command only: Polish texts in the system's dialogs (and FindTextW's
# text unchanged), while this script's own tools keep their decimal points.
window_tests() {
  (cd "$windows_build" && LANG=pl_PL.UTF-8 timeout 1200 wine bin/win32_front_tests.exe \
     --samples="$(winepath -w "$root/samples")" \
     --model="$(winepath -w "$linux_build/bin/quasimod_2008R.bin")" \
     --evrf2007-model="$(winepath -w "$linux_build/bin/quasimod_EVRF2007.bin")" \
     --tools="$(winepath -w "$windows_build/bin")" "$@")
}
# Judged by the closing line: a program that cannot start exits 1 as well.
judge_window_tests() {
  local label=$1 log=$2
  local summary
  summary=$(tr -d '\r' <"$log" | grep -E '^[0-9]+ passed, [0-9]+ failed$' | tail -1 || true)
  if [ -n "$summary" ] && [ "${summary#* passed, }" = "0 failed" ]; then
    passed=$((passed + 1))
    echo "  $label: $summary$(tr -d '\r' <"$log" | grep -m1 '^\[ figure' | sed 's/^\[ figure *\]/;/' || true)"
  else
    failed=$((failed + 1))
    echo "  $label FAILED: ${summary:-no summary} -- see $log"
    tr -d '\r' <"$log" | grep -E '^\[  FAILED  \]|Failure$' | head -20 | sed 's/^/    /' || true
  fi
}
# With a printer: the private print server's PostScript queue (CUPS_SERVER must be set
# before Wine's server starts).
wineserver -k 2>/dev/null || true
start_print_server "$print_server"
log="$windows_build/win32_front_tests.log"
window_tests --printer=printer >"$log" 2>&1 || true
judge_window_tests win32_front_tests "$log"
for _ in $(seq 1 60); do
  [ -s "$print_server/out/print.ps" ] && [ -z "$(lpstat -o 2>/dev/null)" ] && break
  sleep 0.5
done
if [ -s "$print_server/out/print.ps" ] &&
   python3 scripts/windows-print-check.py "$print_server/out/print.ps" \
     "$print_server/ppd/Drukarka.ppd"; then
  passed=$((passed + 1))
else
  failed=$((failed + 1))
  echo "  the printed job is missing or wrong ($print_server/out)"
fi
# With no printer at all.
wineserver -k 2>/dev/null || true
stop_print_server "$print_server"
export CUPS_SERVER="$print_server/run/absent.sock"
log="$windows_build/win32_front_tests-no-printer.log"
window_tests --printer=none --gtest_filter='PrintTest.*' >"$log" 2>&1 || true
judge_window_tests "win32_front_tests without printers" "$log"
wineserver -k 2>/dev/null || true
unset CUPS_SERVER

echo "== The windows at 96-192 DPI on 1920 x 1080 and 1366 x 768 screens (X11 driver, Xvfb)"
# The null driver's screen is 1024 x 768; Wine's X11 driver takes the virtual X server's.
wineserver -k 2>/dev/null || true
prepare_wine_prefix "$windows_build/wineprefix-x11" x11
samples=$(winepath -w "$root/samples")
for screen in 1920x1080 1366x768; do
  log="$windows_build/win32_front_tests-$screen.log"
  # Wine's server starts anew under the X server (one started without it makes no windows).
  wineserver -k 2>/dev/null || true
  wineserver -w
  (cd "$windows_build" && LANG=pl_PL.UTF-8 timeout 600 xvfb-run -a -s "-screen 0 ${screen}x24" \
     wine bin/win32_front_tests.exe --samples="$samples" \
     --gtest_filter='Windows/FormAtEveryDpi.*:EditorOnScreen.StaysInTheWorkAreaAtEveryDpi') \
     >"$log" 2>&1 || true
  judge_window_tests "win32_front_tests on a $screen screen" "$log"
  wineserver -k 2>/dev/null || true
done
prepare_wine_prefix "$windows_build/wineprefix" null

echo "windows: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
