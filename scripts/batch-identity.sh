#!/usr/bin/env bash
# Byte identity of two builds of the batch tools on long lists: the lists written by a
# reference build (REF_BIN) and by the build under test (NEW_BIN) must be the same bytes
# (cmp), with the same messages and exit codes. For changes that must not move a byte,
# such as speed work. Not run by CTest: the 10^6-point lists take some minutes.
#
#   scripts/batch-identity.sh REF_BIN NEW_BIN [POINTS]     (default 1000000 points)
#
# REF_BIN and NEW_BIN each hold koordex-batch and quasimod-batch; both builds use the model
# REF_BIN/quasimod_2008R.bin. Covered: every pair of input and output frames with every
# precision and every choice of additional lists, and the three height tasks in every
# frame, on POINTS random points over Poland (a few far away) with a few thousand
# malformed, empty and odd lines among them, one line longer than 1 MiB, LF-only line ends
# and a 0x1A end of list (tests/random_lists.py, the generator of every random list).
#
# The reference build's lists are kept under $BATCH_IDENTITY_DIR (default
# /tmp/batch-identity), once per reference build and POINTS, each distinct list once; a
# later comparison with the same reference runs only the build under test.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,18p' "$0" >&2; exit 2; }
ref_bin=$(realpath "$1")
new_bin=$(realpath "$2")
count=${3:-1000000}
here=$(cd "$(dirname "$0")" && pwd)
model="$ref_bin/quasimod_2008R.bin"
for needed in "$ref_bin/koordex-batch" "$ref_bin/quasimod-batch" "$new_bin/koordex-batch" \
              "$new_bin/quasimod-batch" "$model"; do
  [ -e "$needed" ] || { echo "missing $needed" >&2; exit 2; }
done

top="${BATCH_IDENTITY_DIR:-/tmp/batch-identity}"
inputs="$top/inputs-$count"
if [ ! -s "$inputs/blh_n" ]; then
  rm -rf "$inputs"
  mkdir -p "$inputs"
  python3 "$here/../tests/random_lists.py" "$count" "$inputs"
fi
ref_id=$(cat "$ref_bin/koordex-batch" "$ref_bin/quasimod-batch" "$model" | sha256sum | cut -c1-16)
ref="$top/ref-$ref_id-$count"
work=$(mktemp -d "$top/run-XXXXXX")
trap 'rm -rf "$work"' EXIT

frames=(1989 2005 2000)
# label|tool arguments|input lists
runs() {
  local from to decimals extra frame
  for from in "${frames[@]}"; do
    for to in "${frames[@]}"; do
      for decimals in 3 4 5; do
        for extra in none blh puw both; do
          echo "koordex-$from-$to-d$decimals-$extra|koordex-batch --from $from --to $to --decimals $decimals --extra $extra|XYZ_$from"
        done
      done
    done
  done
  for frame in "${frames[@]}"; do
    echo "quasimod-$frame|quasimod-batch --frame $frame --tasks 123 --model $model|bl blh_e blh_n"
  done
}

# run BIN LABEL ARGUMENTS LISTS: runs one tool of BIN in a fresh work folder holding the
# input lists; the folder then holds its lists, plus "exit" and "messages".
run() {
  local bin=$1 arguments=$3 lists=$4 list status=0
  rm -rf "$work"
  mkdir -p "$work"
  for list in $lists; do ln "$inputs/$list" "$work/$list"; done
  # shellcheck disable=SC2086  # the arguments are words
  (cd "$work" && "$bin"/$arguments --folder "$work" >"$work/messages" 2>&1) || status=$?
  echo "$status" >"$work/exit"
  # The messages name the work folder, which differs from run to run.
  sed -i "s|$work|WORK|g" "$work/messages"
  for list in $lists; do rm "$work/$list"; done
}

if [ ! -f "$ref/complete" ]; then
  echo "reference lists of $ref_bin ($count points) into $ref"
  rm -rf "$ref"
  mkdir -p "$ref/store"
  while IFS='|' read -r label arguments lists; do
    run "$ref_bin" "$label" "$arguments" "$lists"
    : >"$ref/$label"
    for file in "$work"/*; do
      sum=$(sha256sum "$file" | cut -c1-64)
      [ -e "$ref/store/$sum" ] || mv "$file" "$ref/store/$sum"
      echo "$sum $(basename "$file")" >>"$ref/$label"
    done
  done < <(runs)
  touch "$ref/complete"
fi

checked=0
different=0
while IFS='|' read -r label arguments lists; do
  run "$new_bin" "$label" "$arguments" "$lists"
  problem=""
  expected=$(cut -d' ' -f2 "$ref/$label" | sort | tr '\n' ' ')
  got=$(cd "$work" && ls | sort | tr '\n' ' ')
  [ "$expected" = "$got" ] || problem=" files [$got] instead of [$expected]"
  while read -r sum file; do
    if [ -e "$work/$file" ] && ! cmp -s "$ref/store/$sum" "$work/$file"; then
      problem="$problem $file: $(cmp "$ref/store/$sum" "$work/$file" 2>&1 | head -1 || true)"
    fi
  done <"$ref/$label"
  checked=$((checked + 1))
  if [ -n "$problem" ]; then
    different=$((different + 1))
    echo "DIFFERENT $label:$problem"
  fi
done < <(runs)
rm -rf "$work"
echo "batch identity ($count points): $((checked - different)) of $checked runs the same bytes"
[ "$different" -eq 0 ]
