#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test through CTest (each
# test in its own process, and the whole suite once in one process).
#   --werror    compiler warnings fail the build
#   --sanitize  also builds the game and the tests with ASan and UBSan
#               (build-debug/) and runs the suite and the scripts under them
#   --fuzz      also builds the fuzz targets (build-fuzz/) and runs each for 20 s
set -euo pipefail
cd "$(dirname "$0")/.."
werror=OFF
sanitize=0
fuzz=0
for arg in "$@"; do
  case "$arg" in
    --werror) werror=ON ;;
    --sanitize) sanitize=1 ;;
    --fuzz) fuzz=1 ;;
    *) echo "usage: tools/test.sh [--werror] [--sanitize] [--fuzz]" >&2; exit 2 ;;
  esac
done
tools/install.sh
tools/build.sh -DCOINSPIRE_WERROR="$werror"
ctest --preset default
if [ "$sanitize" -eq 1 ]; then
  cmake --preset debug -DCOINSPIRE_WERROR="$werror" >/dev/null
  cmake --build --preset debug -j "$(nproc)"
  ctest --preset debug
fi
if [ "$fuzz" -eq 1 ]; then
  tools/fuzz.sh --seconds 20 --parallel 3
fi
