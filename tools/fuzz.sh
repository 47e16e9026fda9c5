#!/usr/bin/env bash
# Runs every fuzz target of a sanitizer build for a while, several at once.
#   tools/fuzz.sh [build-dir] [seconds-per-target] [targets at once]
# Each target starts from its seed corpus (fuzz/corpus/<target>) and keeps
# what it learns in <build-dir>/fuzz-corpus/<target>. A finding stops that
# target; its input is kept as <build-dir>/fuzz-findings/<target>/crash-*.
# Exit status 1 when any target found something.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD=${1:-build-asan}
SECONDS_EACH=${2:-60}
AT_ONCE=${3:-$(nproc)}
TARGETS="load_fuzz config_fuzz text_fuzz input_fuzz prefs_fuzz legacy_fuzz"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tools/lsan.supp:print_suppressions=0}

run_one() {
  local t=$1 build=$2 secs=$3
  local exe="$build/fuzz/$t" work="$build/fuzz-corpus/$t" found="$build/fuzz-findings/$t"
  [ -x "$exe" ] || { echo "fuzz: $exe is missing" >&2; return 1; }
  mkdir -p "$work" "$found"
  if "$exe" -max_total_time="$secs" -max_len=65536 -rss_limit_mb=2048 -timeout=20 \
      -dict=fuzz/json.dict -artifact_prefix="$found/" -print_final_stats=1 \
      "$work" "fuzz/corpus/$t" >"$build/fuzz-$t.log" 2>&1; then
    echo "fuzz: $t: $(grep -m1 'stat::number_of_executed_units' "$build/fuzz-$t.log" | awk '{print $2}') runs, nothing found"
  else
    echo "fuzz: $t FOUND A FAULT (log: $build/fuzz-$t.log, input in $found)" >&2
    tail -40 "$build/fuzz-$t.log" >&2
    return 1
  fi
}
export -f run_one
printf '%s\n' $TARGETS | xargs -P "$AT_ONCE" -I{} bash -c 'run_one "$@"' _ {} "$BUILD" "$SECONDS_EACH"
