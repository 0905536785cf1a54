#!/usr/bin/env bash
# Configures and builds the game, its tests and its benchmarks; with
# --game-only, the game alone (what playing needs). Other arguments go to the
# configure step (for example -DCOINSPIRE_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
target=()
configure=()
for arg in "$@"; do
  if [ "$arg" = "--game-only" ]; then target=(--target coinspire); else configure+=("$arg"); fi
done
cmake --preset default "${configure[@]}" >/dev/null
cmake --build --preset default -j "$(nproc)" "${target[@]}"
