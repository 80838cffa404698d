#!/usr/bin/env bash
# Sample job of quasimod_2008R: a fresh copy of samples/geoid in <workdir>/quasimod, the
# three height tasks in frame ETRF2000 with the default model build/bin/quasimod_2008R.bin
# (the national quasi-geoid, whose credit line it prints), then the three result lists
# (Windows-1250, shown in UTF-8); then task 2 once more in <workdir>/quasimod-evrf2007 with
# normal heights in PL-EVRF2007-NH (build/bin/quasimod_EVRF2007.bin); then task 4 on blh_n86
# (Kronstadt'86 -> PL-EVRF2007-NH, build/bin/quasimod_K86_EVRF2007.bin).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
if [ $# -ne 1 ]; then
  echo "usage: bash scripts/samples/quasimod.sh <workdir>" >&2
  exit 2
fi
work="$1/quasimod"
batch="$root/build/bin/quasimod-batch"
model="$root/build/bin/quasimod_2008R.bin"
evrf2007_model="$root/build/bin/quasimod_EVRF2007.bin"
for needed in "$batch" "$model" "$evrf2007_model"; do
  if [ ! -e "$needed" ]; then
    echo "missing $needed: build first (bash scripts/setup.sh)" >&2
    exit 1
  fi
done

rm -rf "$work"
mkdir -p "$work"
cp "$root"/samples/geoid/bl "$root"/samples/geoid/blh_e "$root"/samples/geoid/blh_n "$work"/

echo "== quasimod_2008R: $work (model: national quasi-geoid PL-geoid-2011, Kronstadt'86; $(cat "$root/data/geoid/CREDIT.txt"))"
"$batch" --folder "$work" --frame 2000 --model "$model"
for list in bln blh_n.1 blh_e.1; do
  echo "-- $list"
  iconv -f CP1250 -t UTF-8 "$work/$list" | tr -d '\r'
done

evrf2007="$1/quasimod-evrf2007"
rm -rf "$evrf2007"
mkdir -p "$evrf2007"
cp "$root"/samples/geoid/blh_e "$evrf2007"/
echo "== quasimod_2008R, EVRF2007: $evrf2007 (model: national quasi-geoid PL-geoid-2021, PL-EVRF2007-NH; $(cat "$root/data/geoid/CREDIT.txt"))"
"$batch" --folder "$evrf2007" --frame 2000 --tasks 2 --datum evrf2007 --model "$evrf2007_model"
echo "-- blh_n.1"
iconv -f CP1250 -t UTF-8 "$evrf2007/blh_n.1" | tr -d '\r'

# The change of datum of normal heights: task 4 on blh_n86 with the model of height
# differences beside the list.
datum_change="$1/quasimod-datum-change"
difference_model="$root/build/bin/quasimod_K86_EVRF2007.bin"
rm -rf "$datum_change"
mkdir -p "$datum_change"
cp "$root"/samples/geoid/blh_n86 "$model" "$difference_model" "$datum_change"/
echo "== quasimod_2008R, Kronstadt'86 -> PL-EVRF2007-NH: $datum_change (model of height differences of PL-geoid-2011; $(cat "$root/data/geoid/CREDIT.txt"))"
"$batch" --folder "$datum_change" --frame 2000 --tasks 4
echo "-- blh_n07.1"
iconv -f CP1250 -t UTF-8 "$datum_change/blh_n07.1" | tr -d '\r'
