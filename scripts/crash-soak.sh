#!/usr/bin/env bash
# Kills the game with SIGKILL many times while it earns coins, plays and wins, restarting it on the
# same data folder after each kill, and checks that every file still loads and that nothing earned
# more than a second before a kill was lost. The same check as the suite's KilledGame test, with
# more kills: 1,000 unless a count is given. Needs a dev build (scripts/build.sh).
#   scripts/crash-soak.sh [kills]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-1000}
tests="$root/build/dev/tests/app/app_tests"
[ -x "$tests" ] || { echo "crash-soak: $tests is missing; build the dev preset first" >&2; exit 2; }
echo "crash-soak: $kills kills"
start=$(date +%s)
BALLSORT_KILLS=$kills "$tests" --gtest_filter='KilledGame.*'
echo "crash-soak: $kills kills in $(( $(date +%s) - start )) s"
