#!/usr/bin/env bash
# Set-up and build, then the main job on fresh copies of the bundled sample lists.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
work=$(mktemp -d /tmp/geodetic-samples.XXXXXX)
echo "Sample work folder: $work"
./build/bin/geodesy-selfcheck
