#!/usr/bin/env bash
# The test command: set-up and build, then every test, each one a CTest test:
# 1. the Linux build (scripts/setup.sh) and its tests: the core, the runs, the tools as
#    processes, the window core, the Qt windows on the offscreen platform, readable names;
# 2. a short run of every fuzz target from its seed corpus (build-fuzz/, clang);
# 3. the Windows build and its tests under Wine (scripts/windows-test.sh): the unit tests,
#    the windows of both programs, byte-identity with the Linux tools, files held by other
#    programs, printing, the screens, and the surveyors' zip
#    (build-mingw/KOORDEX-quasimod-windows.zip) built and used as a surveyor would.
# Every step says when it starts and how long it took, and a long one that it still runs.
# The last line is the one verdict over all of them, "N passed, N failed, N skipped" (each
# skipped test named above it with its reason, each failed one too); the exit status is 0
# exactly when nothing failed.
set -uo pipefail
cd "$(dirname "$0")/.."
source scripts/progress.sh
jobs=$(nproc)
reports=()
failed_steps=()

# ctest_step TITLE BUILD [CTEST ARGUMENTS...]: the tests of BUILD, a JUnit report kept.
ctest_step() {
  local title=$1 build=$2 report="$PWD/$2/Testing/junit.xml"
  shift 2
  rm -f "$report"
  show_step "$title" ctest --test-dir "$build" -j"$jobs" --output-on-failure \
    --test-output-size-passed 65536 --output-junit "$report" "$@"
  if [ -s "$report" ]; then
    reports+=("$report")
  else
    failed_steps+=("$title (no report from CTest)")
  fi
}

export QT_QPA_PLATFORM=offscreen
if run_step "Set-up and the Linux build (build/)" build/logs/setup.log bash scripts/setup.sh; then
  ctest_step "The Linux tests" build
else
  failed_steps+=("the Linux build")
fi

source scripts/fuzz-common.sh
fuzz_build_dir=${FUZZ_BUILD_DIR:-build-fuzz}
if run_step "The fuzz targets' build ($fuzz_build_dir/)" "$fuzz_build_dir/logs/build.log" \
     bash -c "source scripts/fuzz-common.sh && fuzz_install_packages && fuzz_build $fuzz_build_dir"; then
  ctest_step "Every fuzz target for ${FUZZ_SECONDS:-15} s" "$fuzz_build_dir" -L fuzz
else
  failed_steps+=("the fuzz targets' build")
fi

rm -f build-mingw/Testing/failed-steps.txt build-mingw/Testing/windows-junit.xml
show_step "The Windows build and its tests under Wine" \
  env WINDOWS_TEST_NO_VERDICT=1 LINUX_BUILD="$PWD/build" bash scripts/windows-test.sh
if [ -s build-mingw/Testing/windows-junit.xml ]; then
  reports+=("$PWD/build-mingw/Testing/windows-junit.xml")
fi
if [ -f build-mingw/Testing/failed-steps.txt ]; then
  while IFS= read -r step; do
    [ -n "$step" ] && failed_steps+=("$step")
  done <build-mingw/Testing/failed-steps.txt
else
  failed_steps+=("the Windows build and its tests")
fi

echo "== Verdict after $(format_time $((SECONDS - step_started)))"
verdict=()
for step in "${failed_steps[@]}"; do verdict+=(--failed "$step"); done
python3 scripts/test-verdict.py "${verdict[@]}" "${reports[@]}"
