#!/usr/bin/env bash
# The Windows build, tested under Wine, in one command:
#
#   scripts/windows-test.sh
#
# 1. Installs what it needs when missing (as root, with apt-get; otherwise it prints the
#    command): MinGW-w64 GCC, Wine, GoogleTest's sources, what the Linux tools need, and
#    for the window tests a private print server (CUPS), a virtual X server and the tools
#    that read the printed job.
# 2. Builds the Linux tools and both models (LINUX_BUILD, or a folder of its own,
#    build-win-linux/), and cross-builds with MinGW-w64 into build-mingw/
#    (cmake/mingw-w64-x86_64.cmake), statically linked, one file per program: the core, both
#    runs, the window core, koordex-batch.exe, quasimod-batch.exe, the two desktop programs
#    KOORDEX.exe and quasimod_2008R.exe (the native Win32 front-end, win32/) and the tests.
#    Not built for Windows: the Qt windows (no Qt for MinGW in Debian) and quasimod-model
#    (no PROJ for MinGW in Debian), with the tests that need PROJ.
# 3. Runs every test of the Windows build through CTest under Wine (the toolchain file's
#    emulator, scripts/wine-run.sh, with prefixes of the build's own): the unit tests, the
#    windows of both programs (win32.*), and the checks labelled identity, file_situations,
#    print, screens and package (tests/windows/).
# The last line is the verdict "N passed, N failed, N skipped"; exit status 0 when nothing
# failed.
set -uo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

packages=(
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine64 googletest
  build-essential cmake pkg-config libgtest-dev libgmock-dev
  libproj-dev libtiff-dev proj-data python3 zip unzip
  fonts-wine fonts-liberation locales ghostscript poppler-utils xvfb
  cups  # the whole print system: the server alone lacks the driver helper and the filters
)
source scripts/packages.sh
install_missing_packages "${packages[@]}" || exit 1
source scripts/progress.sh

jobs=$(nproc)
windows_build="$root/build-mingw"
# LINUX_BUILD: an existing Linux build folder to take the Linux tools from (the test command
# passes build/, already configured); otherwise a folder of this script's own.
linux_build="${LINUX_BUILD:-$root/build-win-linux}"
failed_steps=()

if [ -z "${LINUX_BUILD:-}" ]; then
  run_step "Configuring the Linux tools' build in $linux_build" "$windows_build/logs/linux-configure.log" \
    cmake -S . -B "$linux_build" -DCMAKE_BUILD_TYPE=Release -DWITH_QT=OFF -DWITH_PROJ_TOOLS=ON ||
    failed_steps+=("the Linux tools' build")
fi
if [ ${#failed_steps[@]} -eq 0 ]; then
  run_step "Building the Linux tools and models" "$windows_build/logs/linux-build.log" \
    cmake --build "$linux_build" -j"$jobs" --target koordex-batch quasimod-batch \
      quasimod-default-model quasimod-evrf2007-model ||
    failed_steps+=("the Linux tools' build")
fi
report="$windows_build/Testing/windows-junit.xml"
rm -f "$report"
if [ ${#failed_steps[@]} -eq 0 ] &&
   run_step "Configuring the Windows build in $windows_build" "$windows_build/logs/configure.log" \
     cmake -S . -B "$windows_build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
       -DCMAKE_BUILD_TYPE=Release -DWITH_QT=OFF -DWITH_PROJ_TOOLS=OFF -DWARNINGS_AS_ERRORS=ON \
       -DLINUX_BUILD_DIR="$(realpath "$linux_build")" &&
   run_step "Cross-building for Windows" "$windows_build/logs/build.log" \
     cmake --build "$windows_build" -j"$jobs"; then
  # The prefixes made before the tests (each once per build folder): a new one takes Wine
  # a while, longer than CTest gives a test program to list its cases. Their servers end
  # again, so that the window tests' server starts with the print server's address.
  prepare_prefix() {  # FOLDER DRIVER
    local status=0
    flock -o "$1.lock" bash scripts/wine-run.sh --prepare "$1" "$2" || status=$?
    WINEPREFIX=$1 wineserver -k 2>/dev/null || true
    WINEPREFIX=$1 wineserver -w 2>/dev/null || true
    return "$status"
  }
  prepare_prefixes() {
    local units windows x11 status=0
    prepare_prefix "$windows_build/wineprefix" null & units=$!
    prepare_prefix "$windows_build/wineprefix-windows" null & windows=$!
    prepare_prefix "$windows_build/wineprefix-x11" x11 & x11=$!
    wait "$units" || status=1
    wait "$windows" || status=1
    wait "$x11" || status=1
    return "$status"
  }
  source scripts/wine-layout.sh
  if ! wine_layout_can_be_fixed; then
    echo "Note: address randomisation cannot be turned off here (setarch -R is refused), so" \
      "a Wine program may fail to start now and then (\"failed to map the shared user data\")."
  fi
  run_step "Preparing the Wine prefixes" "$windows_build/logs/wine-prefixes.log" prepare_prefixes ||
    failed_steps+=("the Wine prefixes")
  # The emulator runs every Windows program under Wine; the display is never the caller's.
  show_step "The Windows tests under Wine (CTest)" env -u DISPLAY -u WAYLAND_DISPLAY \
    ctest --test-dir "$windows_build" -j"$jobs" --output-on-failure --test-output-size-passed 65536 \
      --output-junit "$report"
  ctest_status=$?
  [ -s "$report" ] || failed_steps+=("the Windows tests (CTest ended with $ctest_status, no report)")
else
  [ ${#failed_steps[@]} -gt 0 ] || failed_steps+=("the Windows build")
fi

if [ "${WINDOWS_TEST_NO_VERDICT:-}" = 1 ]; then  # the test command gives one verdict for all
  mkdir -p "$windows_build/Testing"
  : >"$windows_build/Testing/failed-steps.txt"
  for step in "${failed_steps[@]}"; do echo "$step" >>"$windows_build/Testing/failed-steps.txt"; done
  exit 0
fi
verdict=()
for step in "${failed_steps[@]}"; do verdict+=(--failed "$step"); done
[ -s "$report" ] && verdict+=("$report")
echo "== Verdict"
python3 scripts/test-verdict.py "${verdict[@]}"
