#!/usr/bin/env bash
# Configures and builds the game, its tests and its benchmarks. Extra
# arguments go to the configure step (for example -DCOINSPIRE_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default "$@" >/dev/null
cmake --build --preset default -j "$(nproc)"
