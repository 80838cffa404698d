# Shared by fuzz-short.sh and fuzz-campaign.sh (sourced, not run): installs what the fuzz
# build needs, builds the targets with clang, runs one target and reports its figures.
fuzz_targets=(list_fields list_io transformation_run height_run input_forms_run
  height_positions_run)

source scripts/packages.sh
fuzz_install_packages() {
  install_missing_packages build-essential cmake clang libclang-rt-14-dev libgtest-dev libgmock-dev
}

# fuzz_build BUILD_DIR
fuzz_build() {
  cmake -S . -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DWITH_FUZZ=ON -DWITH_QT=OFF -DWITH_PROJ_TOOLS=OFF >/dev/null
  cmake --build "$1" --target fuzz_targets -j"$(nproc)"
}

# fuzz_run BUILD_DIR TARGET SECONDS CORPUS ARTIFACT_DIR LOG: new inputs go to CORPUS, the
# committed seeds are only read. Returns the fuzzer's status.
fuzz_run() {
  local build=$1 target=$2 seconds=$3 corpus=$4 artifacts=$5 log=$6
  mkdir -p "$corpus" "$artifacts"
  "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=2560 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$target-" \
    "$corpus" "fuzz/corpus/$target" >"$log" 2>&1
}

# fuzz_report TARGET STATUS LOG: one line of figures; the cause when it failed.
fuzz_report() {
  local target=$1 status=$2 log=$3 runs speed coverage
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  coverage=$(grep -E '^#[0-9]+[[:space:]]+(DONE|INITED|NEW|REDUCE|pulse)' "$log" | tail -1 | grep -oE 'cov: [0-9]+ ft: [0-9]+' || true)
  printf '%-20s %-6s %10s runs %6s/s  %s\n' "$target" "$status" "${runs:-?}" "${speed:-?}" "$coverage"
  if [ "$status" != ok ]; then
    grep -A3 -E '=== property broken|ERROR: (AddressSanitizer|libFuzzer|LeakSanitizer)|runtime error' "$log" |
      head -20 >&2 || true
  fi
}
