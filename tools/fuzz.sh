#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, ASan, UBSan) into build-fuzz/ and runs
# each for a while on a corpus seeded from the game's own files.
#   tools/fuzz.sh [--seconds S] [--parallel N] [--build-only] [TARGET...]
# S: seconds for each target (default 60); N: targets run at once (default 4);
# TARGET: script json catalogue texts styles store stored_value mobile_chat
# analytics_batch legacy_store (default all).
# The corpora grow in build-fuzz/corpus/<target>/ from run to run; a finding is
# written to build-fuzz/findings/<target>/ and makes the script fail.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=60
parallel=4
build_only=0
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --parallel) parallel="$2"; shift 2 ;;
    --build-only) build_only=1; shift ;;
    -*) echo "usage: tools/fuzz.sh [--seconds S] [--parallel N] [--build-only] [TARGET...]" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=(script json catalogue texts styles store stored_value mobile_chat analytics_batch
  legacy_store)

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]/#/fuzz_}"
[ "$build_only" -eq 1 ] && exit 0

out=build-fuzz
# Seeds: the scripts and data files as they are, and for the targets whose
# input picks one of several files, what the target itself writes.
seed() {
  local target="$1" dir="$out/seeds/$1"
  rm -rf "$dir" && mkdir -p "$dir"
  case "$target" in
    script) cp tests/scripts/*.txt "$dir/" ;;
    json) find data -name '*.json' -exec cp --backup=numbered {} "$dir/" \; ;;
    mobile_chat|analytics_batch) cp fuzz/corpus/"$target"/* "$dir/" ;;
    legacy_store) python3 tools/legacy_fixture.py seeds "$dir" ;;
    *) COINSPIRE_FUZZ_SEEDS="$dir" "$out/fuzz/fuzz_$target" >/dev/null 2>&1 ;;
  esac
}

run() {
  local target="$1"
  mkdir -p "$out/corpus/$target" "$out/findings/$target" "$out/logs"
  seed "$target"
  if "$out/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$out/findings/$target/" \
      "$out/corpus/$target" "$out/seeds/$target" >"$out/logs/$target.log" 2>&1; then
    result=ok
  else
    result=FINDING
  fi
  local runs
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/logs/$target.log" | grep -o '[0-9]*$' || echo "?")
  echo "fuzz_$target: $result, $runs executions in ${seconds}s (log: $out/logs/$target.log)"
  [ "$result" = ok ]
}
export -f seed run
export out seconds

printf '%s\n' "${targets[@]}" | xargs -P "$parallel" -I{} bash -c 'run {}'
