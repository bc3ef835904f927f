#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DWIMBOLT_TESTS=OFF >/dev/null
cmake --build build --target wimbolt
exec build/wimbolt
