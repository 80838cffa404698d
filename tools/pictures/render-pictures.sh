#!/usr/bin/env bash
# Renders the pictures of both programs from the default model into ui/pictures, where they
# are committed and from where both front-ends take them.
#   bash tools/pictures/render-pictures.sh [BUILD_DIR]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target render-pictures quasimod-default-model -j2
mkdir -p "$root/ui/pictures"
"$build/bin/render-pictures" "$build/bin/quasimod_2008R.bin" "$root/ui/pictures"
cmake --build "$build" --target render-map-font -j2
QT_QPA_PLATFORM=offscreen "$build/bin/render-map-font" "$root/ui/map/map_font_glyphs.h"
