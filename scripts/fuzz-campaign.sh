#!/usr/bin/env bash
# A longer fuzzing campaign: every target (or those named) for SECONDS each, two at a time,
# each from a corpus kept between campaigns in <build>/fuzz-corpus/<target> and the
# committed seeds. Logs in <build>/fuzz-logs/, inputs that broke something in
# <build>/fuzz-artifacts/. A finding is fixed with its input added to fuzz/corpus/<target>/
# (or a test) as a regression case.
#   scripts/fuzz-campaign.sh [SECONDS] [TARGET...]      (default 600 s, all targets)
#   FUZZ_BUILD_DIR build folder (default build-fuzz); FUZZ_PARALLEL targets at once (default 2)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh
seconds=${1:-600}
shift || true
targets=("$@")
((${#targets[@]})) || targets=("${fuzz_targets[@]}")
build=${FUZZ_BUILD_DIR:-build-fuzz}
parallel=${FUZZ_PARALLEL:-2}

fuzz_install_packages
fuzz_build "$build"
mkdir -p "$build/fuzz-logs"

run_one() {
  local t=$1 status=ok
  fuzz_run "$build" "$t" "$seconds" "$build/fuzz-corpus/$t" "$build/fuzz-artifacts" \
    "$build/fuzz-logs/$t.log" || status=FAILED
  echo "$status" >"$build/fuzz-logs/$t.status"
}

echo "Fuzzing ${targets[*]} for $seconds s each, $parallel at a time"
running=0
for t in "${targets[@]}"; do
  run_one "$t" &
  running=$((running + 1))
  if ((running >= parallel)); then
    wait -n || true
    running=$((running - 1))
  fi
done
wait || true

failed=0
for t in "${targets[@]}"; do
  status=$(cat "$build/fuzz-logs/$t.status")
  [ "$status" = ok ] || failed=1
  fuzz_report "$t" "$status" "$build/fuzz-logs/$t.log"
done
exit "$failed"
