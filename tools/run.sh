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

# The command returns at once; the private display lasts as long as the
# program's (hidden) converter window.
converter_exists() {
  xdotool search --name '^Monetrix $' >/dev/null 2>&1
}
run_until_it_ends() {
  "$monetrix"
  for _ in $(seq 120); do
    converter_exists && break
    sleep 0.5
  done
  while converter_exists; do
    sleep 1
  done
}
export -f converter_exists run_until_it_ends
export monetrix

echo "No X display found: Monetrix will run on a private Xvfb display."
data=${XDG_DATA_HOME:-$HOME/.local/share}/monetrix
MONETRIX_SAY_DISPLAY=1 exec tools/wine-session.sh "$data/wineprefix" bash -c run_until_it_ends
