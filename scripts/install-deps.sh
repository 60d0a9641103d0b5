#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/install-deps.sh [game|test]
set -euo pipefail

packages=(build-essential cmake ninja-build pkg-config nlohmann-json3-dev libpng-dev libcli11-dev
          libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev fonts-dejavu-core)
if [ "${1:-game}" = test ]; then
  # mono-mcs lets the save-format tests round-trip through the platform serializer; clang 14 with
  # its runtime libraries (libFuzzer, the sanitizers) builds the fuzz targets; clang-format-14
  # checks the code's layout.
  packages+=(googletest libgtest-dev libgmock-dev libbenchmark-dev mono-mcs clang-14 libclang-rt-14-dev
             clang-format-14)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
