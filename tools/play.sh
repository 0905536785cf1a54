#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install.sh
tools/build.sh
exec build/src/coinspire "$@"
