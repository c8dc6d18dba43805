#!/usr/bin/env bash
# Retakes the pictures in docs/ (converter.png, rate-dialog.png,
# tray-menu.png, desktop.png, setup-welcome.png, setup-components.png): the
# end-to-end and setup tests take them on a private X display, bare or with
# a window manager and a tray, when MONETRIX_SCREENSHOT_DIR names a folder.
# Ordinary test runs take none.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'USAGE'
Usage: tools/screenshots.sh
Builds what the pictures need and retakes them in docs/.
USAGE
}
if [ $# -ne 0 ]; then
  usage >&2
  exit 2
fi
build=build/windows

tools/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target Monetrix e2e_tests desktop_tests command_line_recorder \
  setup_tests linux_tree
cpack --preset packages # the setup, whose wizard the setup tests walk through

export MONETRIX_SCREENSHOT_DIR="$PWD/docs"
tools/wine-session.sh "$build/wineprefix" ctest --test-dir "$build" -L e2e --output-on-failure
MONETRIX_DESKTOP=1 tools/wine-session.sh "$build/wineprefix" \
  ctest --test-dir "$build" -L desktop --output-on-failure
tools/wine-session.sh "$build/wineprefix" ctest --test-dir "$build" -L setup --output-on-failure
ls -l docs/converter.png docs/rate-dialog.png docs/tray-menu.png docs/desktop.png \
  docs/setup-welcome.png docs/setup-components.png
