#!/usr/bin/env bash
# Sets up what is missing, builds every preset and runs every test tier.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'USAGE'
Usage: tools/test.sh
Installs what is missing, builds every preset and runs every test tier.
USAGE
}
if [ $# -ne 0 ]; then
  usage >&2
  exit 2
fi

tools/install-deps.sh

echo "== pixel art: committed pictures, and the control rectangles they are drawn to"
tools/pixelart/generate.py --check

echo "== native tier"
cmake --preset native >/dev/null
cmake --build --preset native
ctest --preset native

echo "== native tier under ASan and UBSan, with bounded fuzz runs (about 4 min)"
cmake --preset native-asan >/dev/null
cmake --build --preset native-asan
ctest --preset native-asan

echo "== windows tier (under Wine)"
cmake --preset windows >/dev/null
cmake --build --preset windows
cpack --preset packages # the zip, the setup and the .deb, which the package tests use
tools/wine-session.sh build/windows/wineprefix ctest --preset windows -LE desktop

echo "== palette messages on an 8-bit display (under Wine)"
# There a palette test that would skip fails instead.
MONETRIX_XVFB_DEPTH=8 MONETRIX_REQUIRE_PALETTE=1 tools/wine-session.sh build/windows/wineprefix \
  ctest --preset windows -R BackgroundPalette

echo "== desktop tier: a window manager and its tray (under Wine)"
MONETRIX_DESKTOP=1 tools/wine-session.sh build/windows/wineprefix \
  ctest --preset windows -L desktop
