#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, play and test.
# Only what is missing is installed; runs through sudo when not root.
set -euo pipefail

PACKAGES=(
  build-essential cmake pkg-config
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev
  libsqlite3-dev nlohmann-json3-dev libfontconfig1-dev
  # The analytics uploader's HTTPS client.
  libcurl4-openssl-dev
  fonts-dejavu-core fonts-noto-color-emoji
  xvfb xauth imagemagick xdotool
  libgtest-dev libgmock-dev libbenchmark-dev
  # The fuzz targets: clang with its libFuzzer and sanitizer runtimes.
  clang libclang-rt-dev
)

missing=()
for pkg in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$pkg")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
