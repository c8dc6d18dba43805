#!/usr/bin/env bash
# Makes a 32-bit Wine prefix for Monetrix if it is missing, prepares it for
# the X display in $DISPLAY, and runs a command in it. The test sessions and
# the monetrix command both prepare their prefixes with this script.
set -euo pipefail
here=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# shellcheck source=prefix-making.sh
source "$here/prefix-making.sh"
# shellcheck source=x-desktop.sh
source "$here/x-desktop.sh"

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

# Without a window manager every hide waits ~2 s unless Wine's windows are
# unmanaged; with one, they must stay managed to get frames and focus. The
# same prefix may serve both, so the value follows the display at each
# start. It is written through the running server, if any, which new
# programs see at once, and never waited for: Monetrix may be running in
# this prefix. The file on disk lags behind the server, so the value last
# written is kept in a file of its own.
management=managed managed=Y
if ! has_window_manager; then
  management=unmanaged managed=N
fi
written=$WINEPREFIX/.monetrix-window-management
if [ "$(cat "$written" 2>/dev/null)" != "$management" ]; then
  output=$(mktemp)
  if ! wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f \
    >"$output" 2>&1 </dev/null; then
    echo "Wine could not change its window management in $WINEPREFIX: $(last_words "$output")" >&2
    rm -f "$output"
    exit 3
  fi
  rm -f "$output"
  echo "$management" >"$written.$$" # two starts at once each write theirs
  mv "$written.$$" "$written"
fi

if [ $# -gt 0 ]; then
  exec "$@"
fi
