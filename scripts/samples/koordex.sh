#!/usr/bin/env bash
# KOORDEX sample job: ETRF89 -> ETRF2000 with 4 decimals and both additional lists, on a
# fresh copy of samples/etrf in <workdir>/koordex; prints the lists it writes.
set -euo pipefail
repo="$(cd "$(dirname "$0")/../.." && pwd)"
workdir="${1:?usage: koordex.sh WORKDIR}"
folder="$workdir/koordex"
rm -rf "$folder"
mkdir -p "$folder"
cp "$repo"/samples/etrf/XYZ_* "$folder"/

echo "== koordex-batch --from 1989 --to 2000 --decimals 4 --extra both  (in $folder)"
status=0
# Its messages (standard error) are shown in line with the lists.
"$repo/build/bin/koordex-batch" --folder "$folder" --from 1989 --to 2000 --decimals 4 \
  --extra both 2>&1 || status=$?

# Lists are Windows-1250 with CR LF; shown here as UTF-8 text.
for list in XYZ_1989 XYZ_2000.1 blh_2000 xy92_2000; do
  echo
  echo "== $list"
  iconv -f WINDOWS-1250 -t UTF-8 "$folder/$list" | tr -d '\r'
done
exit "$status"
