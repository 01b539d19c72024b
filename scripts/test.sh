#!/usr/bin/env bash
# Set-up, build and every test of one preset (default: dev).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
preset=${1:-dev}
"$root/scripts/build.sh" "$preset"
cd "$root"
ctest --preset "$preset"
