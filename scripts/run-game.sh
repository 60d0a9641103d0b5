#!/usr/bin/env bash
# Builds the game and starts it. Extra arguments go to the game (--headless, --frames N, --data-dir DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh game
cmake -S . -B build/game -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DMF_BUILD_TESTS=OFF -DMF_BUILD_BENCH=OFF >/dev/null
cmake --build build/game --target game -j "$(nproc)"
exec build/game/app/game "$@"
