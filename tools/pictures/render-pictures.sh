#!/usr/bin/env bash
# Renders the pictures of both programs from the default model and writes them beside each
# program (geoid/app/pictures, etrf/app/pictures), where they are committed.
#   bash tools/pictures/render-pictures.sh [BUILD_DIR]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target render-pictures quasimod-default-model -j2
mkdir -p "$root/geoid/app/pictures" "$root/etrf/app/pictures"
"$build/bin/render-pictures" "$build/bin/quasimod_2008R.bin" \
  "$root/geoid/app/pictures" "$root/etrf/app/pictures"
