#!/usr/bin/env bash
# Runs a command with a warm Wine prefix and an X display, for the tests.
# Everything the session starts is stopped at its end, the prefix's
# wineserver included.
set -euo pipefail
tools=$(dirname "$(realpath "$0")")

usage() {
  cat <<'USAGE'
Usage: tools/wine-session.sh PREFIX COMMAND [ARGUMENT...]
Makes the Wine prefix PREFIX if it is missing, warms it and runs COMMAND
with Wine's environment set for it and an X display.
Uses the caller's $DISPLAY when MONETRIX_USE_DISPLAY=1 and one is set;
otherwise starts a private Xvfb (MONETRIX_XVFB_DEPTH bits, default 24), with
a window manager and a notification area when MONETRIX_DESKTOP=1. The
command finds a scratch folder of its own in $MONETRIX_SESSION_TMP, removed
afterwards.
USAGE
}
if [ $# -lt 2 ]; then
  usage >&2
  exit 2
fi

# shellcheck source=SCRIPTDIR/../dist/linux/prefix-making.sh
source "$tools/../dist/linux/prefix-making.sh"
# shellcheck source=SCRIPTDIR/private-display.sh
source "$tools/private-display.sh"

use_wine_prefix "$1"
shift
# The tests were written against Wine in the C locale; the setup's tests,
# whose paths hold accented letters, choose C.UTF-8 themselves.
export LC_ALL=C

session_tmp=$(mktemp -d "${TMPDIR:-/tmp}/monetrix-session.XXXXXX")
export MONETRIX_SESSION_TMP="$session_tmp"
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  stop_private_display
  rm -rf "$session_tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

if [ "${MONETRIX_USE_DISPLAY:-0}" != 1 ] || [ -z "${DISPLAY:-}" ]; then
  start_private_display
fi

# Windows programs of the tests hand this to the X tools they start.
export MONETRIX_X_DISPLAY="$DISPLAY"

# A crashing test program ends with its exception code instead of waiting
# in Wine's debugger until CTest's timeout.
no_debugger() {
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f
}
make_prefix "$WINEPREFIX" no_debugger
"$tools/../dist/linux/wine-prefix.sh" "$WINEPREFIX"
# No test runs in this prefix yet, and the server that a change of window
# management started must be gone before the warm one below starts.
wineserver -w

# Warm the prefix with all output redirected, so that the services Wine
# starts do not inherit (and hold open) the test runner's pipes. The server
# outlives its last program by two minutes only, so a run killed before its
# clean-up does not leave it behind.
(wineserver -p120 >/dev/null 2>&1 </dev/null &)
wine cmd /c exit >/dev/null 2>&1 </dev/null

"$@"
