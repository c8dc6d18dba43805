#!/usr/bin/env bash
# Sets up what is missing, builds both presets and runs every test tier.
set -euo pipefail
cd "$(dirname "$0")/.."

tools/install-deps.sh

echo "== native tier"
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native

echo "== windows tier (under Wine)"
cmake --preset windows >/dev/null
cmake --build --preset windows
tools/wine-session.sh build/windows/wineprefix ctest --preset windows
