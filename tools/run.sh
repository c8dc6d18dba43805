#!/usr/bin/env bash
# Sets up what is missing, builds Monetrix.exe and starts it under Wine.
#   tools/run.sh [--autostart | --no-autostart]
# The program starts as an icon in the notification area (the desktop's
# tray, or Wine's own). The rate file "valor.vq" is kept in $MONETRIX_HOME
# (default ~/.local/share/monetrix), which is the program's working
# directory. --autostart also makes it start at every login, in the same
# home folder and Wine prefix; --no-autostart stops that.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

autostart=""
case "${1:-}" in
  --autostart) autostart=add ;;
  --no-autostart) autostart=remove ;;
  "") ;;
  *)
    sed -n '3p' "$0" | sed 's/^# *//' >&2
    exit 2
    ;;
esac

tools/install-deps.sh
cmake --preset windows >/dev/null
cmake --build --preset windows --target Monetrix

home=${MONETRIX_HOME:-${XDG_DATA_HOME:-$HOME/.local/share}/monetrix}
mkdir -p "$home"

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  export MONETRIX_USE_DISPLAY=1
  echo "Starting Monetrix on display $DISPLAY; look for its icon in the tray."
else
  echo "No X display found: Monetrix will run on a private Xvfb display."
  export MONETRIX_SAY_DISPLAY=1
fi
echo "Rate file: $home/valor.vq"
case "$autostart" in
  add) tools/autostart.sh add "$home" ;;
  remove) tools/autostart.sh remove ;;
esac

cd "$home"
exec "$repo/tools/wine-session.sh" "$home/wineprefix" wine "$repo/build/windows/Monetrix.exe"
