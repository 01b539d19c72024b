#!/usr/bin/env bash
# Kills the game with SIGKILL many times while it earns coins, plays and wins, restarting it on the
# same data folder after each kill, and checks that every file still loads and that nothing earned
# more than a second before a kill was lost. The same check as the suite's KilledGame test, with
# more kills: 1,000 unless a count is given, in batches of 100 on a fresh data folder each (so the
# progress shows). Needs a dev build (scripts/build.sh).
#   scripts/crash-soak.sh [kills]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kills=${1:-1000}
batch=100
tests="$root/build/dev/tests/app/app_tests"
[ -x "$tests" ] || { echo "crash-soak: $tests is missing; build the dev preset first" >&2; exit 2; }
start=$(date +%s)
done_kills=0
while [ "$done_kills" -lt "$kills" ]; do
  now=$(( kills - done_kills < batch ? kills - done_kills : batch ))
  if ! BALLSORT_KILLS=$now "$tests" --gtest_filter='KilledGame.*' --gtest_brief=1 >/tmp/crash-soak.$$.log 2>&1; then
    grep -v '^\[info\]' /tmp/crash-soak.$$.log | tail -40 >&2
    echo "crash-soak: FAILED in the batch after $done_kills kills" >&2
    rm -f /tmp/crash-soak.$$.log
    exit 1
  fi
  done_kills=$(( done_kills + now ))
  echo "crash-soak: $done_kills of $kills kills passed ($(( $(date +%s) - start )) s)"
done
rm -f /tmp/crash-soak.$$.log
echo "crash-soak: $kills kills, nothing lost, every file loaded, in $(( $(date +%s) - start )) s"
