#!/usr/bin/env bash
# Installs what is missing, builds the game (not its tests), and starts it in
# a window.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install.sh
tools/build.sh --game-only
# Without services settings of your own, the sample ones let the stand-in
# advertisements play.
if [ -z "${COINSPIRE_SERVICES:-}" ] && [ ! -f "${XDG_CONFIG_HOME:-$HOME/.config}/coinspire/services.json" ]; then
  export COINSPIRE_SERVICES="$PWD/data/services.sample.json"
fi
exec build/src/coinspire "$@"
