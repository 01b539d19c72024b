#!/usr/bin/env bash
# Applies the pinned .clang-format to every C++ source in the repository, or with --check lists the
# files whose formatting differs and fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
formatter=clang-format-14
command -v "$formatter" >/dev/null || { echo "format: $formatter is missing (scripts/setup.sh installs it)" >&2; exit 2; }
mapfile -t sources < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = "--check" ]; then
  differing=()
  for f in "${sources[@]}"; do
    "$formatter" --style=file "$f" | cmp -s - "$f" || differing+=("$f")
  done
  if [ ${#differing[@]} -ne 0 ]; then
    echo "format: these files differ from .clang-format (run scripts/format.sh):" >&2
    printf '  %s\n' "${differing[@]}" >&2
    exit 1
  fi
  echo "format: ${#sources[@]} files match .clang-format"
else
  printf '%s\0' "${sources[@]}" | xargs -0 -P "$(nproc)" -n 20 "$formatter" --style=file -i
fi
