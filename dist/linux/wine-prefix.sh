#!/usr/bin/env bash
# Makes a 32-bit Wine prefix for Monetrix if it is missing, prepares it for
# the X display in $DISPLAY, and runs a command in it: the test sessions'
# way to the steps that the monetrix command takes itself.
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# shellcheck source=SCRIPTDIR/prefix-making.sh
source "$here/prefix-making.sh"
# shellcheck source=SCRIPTDIR/x-desktop.sh
source "$here/x-desktop.sh"
# shellcheck source=SCRIPTDIR/window-management.sh
source "$here/window-management.sh"

usage() {
  cat <<'USAGE'
Usage: wine-prefix.sh PREFIX [COMMAND [ARGUMENT...]]
Makes the Wine prefix PREFIX if it is missing, with Windows' fonts in it,
and sets Wine's window management for the display in $DISPLAY. Then runs
COMMAND, if given, with Wine's environment set for that prefix.
When Wine fails, says why in one line on standard error; exit status 3.
USAGE
}

if [ $# -lt 1 ]; then
  usage >&2
  exit 2
fi
use_wine_prefix "$1"
shift

make_prefix "$WINEPREFIX" || exit 3
set_window_management || exit 3

if [ $# -gt 0 ]; then
  exec "$@"
fi
