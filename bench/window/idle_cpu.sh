#!/usr/bin/env bash
# Starts the game in a window under Xvfb and measures its CPU per phase from
# /proc/PID/stat (all its threads): a new life played, the same life paused,
# the main menu; its peak memory (VmHWM) on the game screen. Clicks go
# through xdotool. With --peer it measures the minimal SDL peer instead,
# redrawing at 60 frames a second and then drawing on change.
#
#   bench/window/idle_cpu.sh [--peer] [SECONDS_PER_PHASE]
#
# A phase lasts 60 seconds unless told. The game is build/src/coinspire
# (GAME=... for another). The rendering environment is passed through, so
# e.g. SDL_RENDER_DRIVER=opengl measures another renderer.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
game="${GAME:-$root/build/src/coinspire}"
peer="$root/build/bench/coinspire_peer"
mode=game
if [ "${1:-}" = "--peer" ]; then mode=peer; shift; fi
seconds="${1:-60}"
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "needs $tool (tools/install.sh)" >&2; exit 1; }
done

work="$(mktemp -d /tmp/coinspire-idle-XXXXXX)"
display=":$((90 + RANDOM % 400))"
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 540x960x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY="$display"

ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
hz="$(getconf CLK_TCK)"
# CPU of one core in per cent over a phase of $seconds.
phase() {
  local name="$1" before after
  sleep 2  # let the screen settle after the click
  before="$(ticks)"
  sleep "$seconds"
  after="$(ticks)"
  awk -v n="$name" -v t="$((after - before))" -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "%-18s %5.1f %% of a core\n", n, 100 * t / hz / s }'
}
peak() { awk '/VmHWM/ { printf "%-18s %5.1f MB\n", "peak memory", $2 / 1024 }' "/proc/$game_pid/status"; }
click() { xdotool mousemove "$1" "$2" click 1; sleep 1; }

if [ "$mode" = peer ]; then
  for option in "" --on-change; do
    "$peer" $option >"$work/peer.log" &
    game_pid=$!
    sleep 1
    phase "peer ${option:---redraw}"
    peak
    kill -TERM "$game_pid"; wait "$game_pid" || true; game_pid=""
    cat "$work/peer.log"
  done
  exit 0
fi

# Repeatable: no sound device, ads that load at once.
SDL_AUDIODRIVER=dummy COINSPIRE_SERVICES="$root/tests/support/services-instant.json" \
  "$game" --data-dir "$work/data" >"$work/game.log" 2>&1 &
game_pid=$!
sleep 3

# Menu: New life, untick the tutorial, Be born.
click 270 607
click 84 480
click 270 597
phase "running game"
peak
click 497 32  # pause
phase "paused game"
click 441 32  # settings
click 270 707 # main menu
phase "menu"
