#!/usr/bin/env bash
# Builds the fuzz preset and runs one libFuzzer target for a number of seconds:
#   scripts/fuzz.sh TARGET SECONDS [extra libFuzzer flags...]
# The seed corpus is fuzz/<area>/corpus/TARGET (kept in git); inputs the fuzzer finds go to
# build/fuzz/corpus/TARGET and crashing inputs to build/fuzz/artifacts/TARGET/. One process per
# target: run several targets side by side rather than one target in parallel jobs.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET SECONDS [libFuzzer flags...]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 8 --target "$target"

executable=$(find build/fuzz/fuzz -type f -name "$target" -perm -u+x | head -n 1)
seeds=$(find fuzz -type d -path "*/corpus/$target" | head -n 1)
if [ -z "$executable" ] || [ -z "$seeds" ]; then
  echo "no fuzz target or seed corpus named $target" >&2
  exit 2
fi
area_dir=$(dirname "$(dirname "$seeds")")
dictionary=()
for dict in "$area_dir"/*.dict; do
  [ -e "$dict" ] && dictionary=(-dict="$dict")
done

found=build/fuzz/corpus/$target
artifacts=build/fuzz/artifacts/$target
mkdir -p "$found" "$artifacts"
exec "$executable" "$found" "$seeds" "${dictionary[@]}" \
  -max_total_time="$seconds" -timeout=5 \
  -artifact_prefix="$artifacts/" "$@"
