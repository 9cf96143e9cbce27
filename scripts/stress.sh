#!/bin/bash
# Runs tests beside busy loops, as on a machine that does other work.
#
#   scripts/stress.sh [-l LOOPS] [-n RUNS] [-j JOBS] [-o LOGDIR] TEST_BINARY [ARGS...]
#       runs the test binary RUNS times, JOBS at a time (each run ends after
#       300 s, as under ctest)
#   scripts/stress.sh [-l LOOPS] [-n RUNS] [-j JOBS] [-o LOGDIR] -c [CTEST_ARGS...]
#       runs ctest -jJOBS CTEST_ARGS (e.g. -R tst_link) RUNS times, one after
#       another, in the build folder (BUILD_DIR, default build/ of the project)
#
# LOOPS busy loops (default 6) run the whole time and are ended on exit.
# Defaults: RUNS 120, JOBS 6. The log of every failed run is kept in LOGDIR
# (default a new folder under /tmp). Exits 1 when any run failed.
set -u

usage() { sed -n '2,14p' "$0"; exit 2; }

loops=6
runs=120
jobs=6
logdir=""
use_ctest=0
run_limit=300
while getopts "l:n:j:o:ch" opt; do
  case "$opt" in
    l) loops=$OPTARG ;;
    n) runs=$OPTARG ;;
    j) jobs=$OPTARG ;;
    o) logdir=$OPTARG ;;
    c) use_ctest=1; break ;;   # the rest goes to ctest
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
[ "$use_ctest" -eq 1 ] || [ $# -ge 1 ] || usage

export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-*.debug=false}"
[ -n "$logdir" ] || logdir=$(mktemp -d /tmp/stress.XXXXXX)
mkdir -p "$logdir"

busy=()
stop_busy() {
  for pid in "${busy[@]}"; do
    kill "$pid" 2>/dev/null
  done
  wait 2>/dev/null
}
trap stop_busy EXIT
trap 'exit 130' INT TERM
for ((i = 0; i < loops; i++)); do
  ( while :; do :; done ) &
  busy+=($!)
done

failed=0
started=$(date +%s)
if [ "$use_ctest" -eq 1 ]; then
  cd "${BUILD_DIR:-$(dirname "$0")/../build}" || exit 2
  for ((r = 1; r <= runs; r++)); do
    log="$logdir/ctest-$r.log"
    if ctest -j"$jobs" --output-on-failure --no-tests=error "$@" >"$log" 2>&1; then
      rm -f "$log"
      echo "run $r: passed"
    else
      failed=$((failed + 1))
      echo "run $r failed: $log"
      grep -E "^\s*[0-9]+ - |tests passed|No tests were found" "$log"
    fi
  done
else
  binary=$(readlink -f "$1")
  shift
  # One run; its log is kept only when it failed. Prints a dot or F.
  run_one() {
    local log="$logdir/run-$1.log"
    shift
    if timeout "$run_limit" "$@" >"$log" 2>&1; then
      rm -f "$log"
      printf .
    else
      printf F
    fi
  }
  active=0
  for ((r = 1; r <= runs; r++)); do
    run_one "$r" "$binary" "$@" &
    active=$((active + 1))
    if [ "$active" -ge "$jobs" ]; then
      wait -n
      active=$((active - 1))
    fi
  done
  while [ "$active" -gt 0 ]; do
    wait -n
    active=$((active - 1))
  done
  echo
  for log in "$logdir"/run-*.log; do
    [ -e "$log" ] || continue
    failed=$((failed + 1))
    echo "failed: $log"
    grep -E "^FAIL!|^   Loc:|Totals:|smashing|Segmentation|Abort|terminate|ERROR: AddressSanitizer" "$log" | head -6
  done
fi
echo "$runs runs, $jobs at a time, beside $loops busy loops: $failed failed, $(($(date +%s) - started)) s; logs in $logdir"
[ "$failed" -eq 0 ]
