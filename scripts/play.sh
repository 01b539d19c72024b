#!/usr/bin/env bash
# Set-up, build and start the game. Extra arguments go to the game (see --help).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" dev
exec "$root/build/dev/app/ballsort" "$@"
