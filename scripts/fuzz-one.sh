#!/usr/bin/env bash
# One fuzz target's short run from its seed corpus (CTest's fuzz.<target>, and
# scripts/fuzz-short.sh): fails when a property breaks or a sanitizer reports, leaving the
# input that did it in BUILD/fuzz-artifacts/.
#   scripts/fuzz-one.sh BUILD TARGET        FUZZ_SECONDS: seconds (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh
build=$(realpath "$1")
target=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/fuzz-$target-XXXXXX")
trap 'rm -rf "$work"' EXIT
status=ok
fuzz_run "$build" "$target" "${FUZZ_SECONDS:-15}" "$work/corpus" "$build/fuzz-artifacts" \
  "$work/log" || status=FAILED
fuzz_report "$target" "$status" "$work/log" 2>&1
[ "$status" = ok ]
