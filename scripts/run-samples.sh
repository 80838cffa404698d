#!/usr/bin/env bash
# Set-up and build, then the main job on fresh copies of the bundled sample lists.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
if [ -x build/bin/geodesy-selfcheck ]; then
  ./build/bin/geodesy-selfcheck
fi
work=$(mktemp -d /tmp/geodetic-samples.XXXXXX)
echo "Sample work folder: $work"
# Each program's sample job (scripts/samples/*.sh) copies its lists into its own
# subfolder of the work folder, runs, and prints the result lists.
for job in scripts/samples/*.sh; do
  [ -e "$job" ] || continue
  bash "$job" "$work"
done
