#!/usr/bin/env bash
# A short run of every fuzz target (seconds each) from the committed seed corpora, for CI.
# Installs clang and its sanitizer runtime when missing (as root; otherwise prints the
# command), builds the targets with clang, runs each one through CTest (fuzz.<target>,
# scripts/fuzz-one.sh) and fails when a property breaks or a sanitizer reports, leaving the
# input that did it in <build>/fuzz-artifacts/.
#   FUZZ_SECONDS   seconds per target (default 15)
#   FUZZ_BUILD_DIR build folder (default build-fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh
build=${FUZZ_BUILD_DIR:-build-fuzz}

fuzz_install_packages
fuzz_build "$build"
ctest --test-dir "$build" -L fuzz -j"$(nproc)" --output-on-failure
