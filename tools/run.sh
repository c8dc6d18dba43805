#!/usr/bin/env bash
# Sets up what is missing, builds Monetrix and starts it under Wine with the
# monetrix command of the build tree.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  cat <<'USAGE'
Usage: tools/run.sh [--autostart | --no-autostart]
Builds Monetrix and starts it as a coin in the notification area (the
desktop's tray, or Wine's own), through build/windows/linux/bin/monetrix.
The rate file valor.vq and the Wine prefix live in $XDG_DATA_HOME/monetrix
(default ~/.local/share/monetrix). --autostart also makes that command start
it at every login; --no-autostart stops that. Without an X display it runs
on a private Xvfb display until the program ends.
USAGE
}

case "$#:${1:-}" in
  0: | 1:--autostart | 1:--no-autostart) ;;
  *)
    usage >&2
    exit 2
    ;;
esac

tools/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target linux_tree
monetrix=$(pwd)/build/windows/linux/bin/monetrix

if [ $# -eq 1 ]; then
  "$monetrix" "$1"
fi

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  echo "Starting Monetrix on display $DISPLAY; look for its coin in the tray."
  exec "$monetrix"
fi

# The person's own prefix, on a display of its own that lasts as long as
# Monetrix does; the command returns once it runs.
# shellcheck source=SCRIPTDIR/private-display.sh
source tools/private-display.sh
# shellcheck source=SCRIPTDIR/../dist/linux/folders.sh
source dist/linux/folders.sh
# shellcheck source=SCRIPTDIR/../dist/linux/prefix-making.sh
source dist/linux/prefix-making.sh
MONETRIX_SESSION_TMP=$(mktemp -d "${TMPDIR:-/tmp}/monetrix-run.XXXXXX")
export MONETRIX_SESSION_TMP
trap 'stop_private_display; rm -rf "$MONETRIX_SESSION_TMP"' EXIT
trap 'exit 130' INT TERM HUP

echo "No X display found: Monetrix will run on a private Xvfb display."
start_private_display
echo "Started Xvfb on display $DISPLAY (screenshot: import -display $DISPLAY -window root shot.png)"
"$monetrix"
# The prefix's server ends once Monetrix and the services it started have.
use_wine_prefix "$(monetrix_data_folder)/wineprefix"
wineserver -w
