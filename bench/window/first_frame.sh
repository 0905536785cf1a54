#!/usr/bin/env bash
# Cold start to the first frame on screen: from just before the game's exec
# to the return of its first present, in a window under Xvfb, each run on a
# new data folder. Prints every run and the median.
#
#   bench/window/first_frame.sh [RUNS]
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
game="${GAME:-$root/build/src/coinspire}"
runs="${1:-10}"
work="$(mktemp -d /tmp/coinspire-first-XXXXXX)"
display=":$((500 + RANDOM % 400))"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -shared -fPIC -o "$work/first_present.so" "$root/bench/window/first_present.c" -ldl
Xvfb "$display" -screen 0 540x960x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1

for i in $(seq 0 "$runs"); do
  FIRST_FRAME_START_NS="$(date +%s%N)" DISPLAY="$display" SDL_AUDIODRIVER=dummy \
    LD_PRELOAD="$work/first_present.so" "$game" --data-dir "$work/data-$i" 2>&1 \
    | sed -n 's/^first frame \([0-9.]*\) ms$/\1/p' >>"$work/all.txt"
done
# The first run warms the file cache and is not counted.
tail -n +2 "$work/all.txt" | sort -n | awk '{ v[NR] = $1; printf "run %.1f ms\n", $1 }
  END { printf "median %.1f ms over %d runs\n", (NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2), NR }'
