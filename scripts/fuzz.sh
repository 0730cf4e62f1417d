#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a bounded time (seconds, default 60).
# Fails on any crash, leak, undefined behaviour or mismatch; prints the executions each reached.
# fuzz_layout also writes each form and reads it back (SORVEL_FUZZ_ROUND_TRIP=0 turns that off).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$top/scripts/deps.sh"
"$top/scripts/deps.sh" packages-fuzz.txt
build=${BUILD_DIR:-$top/build-fuzz}
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSORVEL_FUZZ=ON -DBUILD_TESTING=OFF -DSORVEL_BENCH=OFF
cmake --build "$build" -j"$(nproc)" --target fuzz_strtoint fuzz_layout

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
# Only a leak proven to be Qt's own (see the file) is suppressed.
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$top/fuzz/lsan.supp:print_suppressions=0}
export QT_QPA_PLATFORM=offscreen

# name, max_len, timeout per input, seed folder, extra options. The corpus grows in the build
# folder; the seeds are read from where they live.
run() {
  local name=$1 max_len=$2 timeout=$3 seeds=$4
  shift 4
  local corpus="$build/fuzz-corpus/$name" artifacts="$build/fuzz-artifacts/$name"
  mkdir -p "$corpus" "$artifacts"
  local log="$build/fuzz-$name.log"
  echo "== fuzz_$name for ${seconds}s (log: $log)"
  local status=0
  "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len="$max_len" -timeout="$timeout" \
    -print_final_stats=1 -artifact_prefix="$artifacts/" "$@" "$corpus" "$seeds" >"$log" 2>&1 || status=$?
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" -ne 0 ]; then
    grep -E "ERROR|runtime error|fault:|mismatch:|reported while" "$log" | head -n 20 || true
    tail -n 40 "$log"
    echo "fuzz_$name FAILED (exit $status) after ${runs:-?} executions; inputs kept in $artifacts"
    return 1
  fi
  echo "fuzz_$name: ${runs:-?} executions in ${seconds}s, no fault"
}

failed=0
run strtoint 300 5 "$top/fuzz/corpus/strtoint" || failed=1
# Seeded with the stored layouts themselves (pictures in resources/ are read too, and rejected).
run layout 8192 20 "$top/resources" -dict="$top/fuzz/layout.dict" || failed=1
exit $failed
