#!/usr/bin/env bash
# Sets up what is missing, builds Monetrix.exe and starts it under Wine.
# The program starts as an icon in the notification area (Wine's tray).
# The rate file "valor.vq" is kept in $MONETRIX_HOME (default
# ~/.local/share/monetrix), which is the program's working directory.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$(pwd)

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

cd "$home"
exec "$repo/tools/wine-session.sh" "$home/wineprefix" wine "$repo/build/windows/Monetrix.exe"
