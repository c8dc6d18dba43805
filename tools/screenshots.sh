#!/usr/bin/env bash
# Retakes the pictures in docs/ (converter.png, rate-dialog.png,
# tray-menu.png, desktop.png, setup-components.png): the end-to-end and setup
# tests take them on a private X display, bare or with a window manager and
# a tray, when MONETRIX_SCREENSHOT_DIR names a folder. Ordinary test runs
# take none.
#   tools/screenshots.sh [build-dir]      (default: build/windows)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/windows}

tools/install-deps.sh
cmake --preset windows -B "$build" >/dev/null
cmake --build "$build" -j2 --target Monetrix e2e_tests desktop_tests command_line_recorder \
  setup_tests
(cd "$build" && cpack -G NSIS) # the setup, whose wizard the setup tests walk through

export MONETRIX_SCREENSHOT_DIR="$PWD/docs"
tools/wine-session.sh "$build/wineprefix" ctest --test-dir "$build" -L e2e --output-on-failure
MONETRIX_DESKTOP=1 tools/wine-session.sh "$build/wineprefix" \
  ctest --test-dir "$build" -L desktop --output-on-failure
tools/wine-session.sh "$build/wineprefix" ctest --test-dir "$build" -L setup --output-on-failure
ls -l docs/converter.png docs/rate-dialog.png docs/tray-menu.png docs/desktop.png \
  docs/setup-components.png
