#!/usr/bin/env bash
# Builds the fuzz preset and runs one libFuzzer target, or all of them, for a number of seconds:
#   scripts/fuzz.sh TARGET|all SECONDS [libFuzzer flags...]
# FUZZ_PARALLEL=N runs N targets side by side (default 1); each target is one process.
#
# Each target runs in its own folder build/fuzz/runs/TARGET/: "corpus" (the inputs it found;
# the seed corpus fuzz/<area>/corpus/TARGET in git is read too), "artifacts" (inputs that broke
# it) and "log" (libFuzzer's output, ending with its final figures). The dictionary is
# fuzz/<area>/TARGET.dict, else the area's own fuzz/<area>/<area>.dict, if either is there. Exits non-zero when any target broke.
set -euo pipefail
if [ $# -lt 2 ]; then
  echo "usage: $0 TARGET|all SECONDS [libFuzzer flags...]" >&2
  exit 2
fi
target=$1
seconds=$2
shift 2
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

cmake --preset fuzz >/dev/null
if [ "$target" = all ]; then
  cmake --build --preset fuzz -j 8 --target fuzz_targets
  mapfile -t targets < <(find build/fuzz/fuzz -mindepth 2 -maxdepth 2 -type f -perm -u+x -printf "%f\n" | sort)
else
  cmake --build --preset fuzz -j 8 --target "$target"
  targets=("$target")
fi

# Runs one target; prints one line with its figures and returns libFuzzer's status.
run_one() {
  local name=$1 seconds=$2
  shift 2
  local executable area seeds=() dictionary=() run
  executable=$(find build/fuzz/fuzz -mindepth 2 -maxdepth 2 -type f -name "$name" -perm -u+x)
  if [ -z "$executable" ]; then
    echo "$name: no fuzz target of that name" >&2
    return 2
  fi
  area=fuzz/$(basename "$(dirname "$executable")")
  if [ -d "$area/corpus/$name" ]; then
    seeds=("$area/corpus/$name")
  else
    echo "$name: no seed corpus in $area/corpus/$name; starting from nothing" >&2
  fi
  if [ -e "$area/$name.dict" ]; then
    dictionary=(-dict="$area/$name.dict")
  elif [ -e "$area/$(basename "$area").dict" ]; then
    dictionary=(-dict="$area/$(basename "$area").dict")
  fi
  run=build/fuzz/runs/$name
  mkdir -p "$run/corpus" "$run/artifacts"
  local status=0
  "$executable" "$run/corpus" "${seeds[@]}" "${dictionary[@]}" -max_total_time="$seconds" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$run/artifacts/" "$@" \
    >"$run/log" 2>&1 || status=$?
  local figures
  figures=$(grep -E "^#[0-9]+" "$run/log" | tail -n 1 || true)
  if [ $status -eq 0 ]; then
    echo "$name: ok ${figures:-}"
  else
    echo "$name: BROKEN (status $status), see $run/log and $run/artifacts/" >&2
    grep -E "fuzz property broken|ERROR: |SUMMARY: " "$run/log" | head -n 5 >&2 || true
  fi
  return $status
}
export -f run_one

# The client targets write a whole data folder per input; memory is much faster than a disk.
[ -d /dev/shm ] && export TMPDIR=${TMPDIR:-/dev/shm}

parallel=${FUZZ_PARALLEL:-1}
printf "%s\n" "${targets[@]}" |
  xargs -P "$parallel" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$@"
