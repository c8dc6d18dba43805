#!/usr/bin/env bash
# Makes a 32-bit Wine prefix for Monetrix if it is missing, prepares it for
# the X display in $DISPLAY, and runs a command in it. The test sessions and
# the monetrix command both prepare their prefixes with this script.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: wine-prefix.sh PREFIX [COMMAND [ARGUMENT...]]
Makes the Wine prefix PREFIX if it is missing, copies Windows' fonts into it
and sets Wine's window management for the display in $DISPLAY. Then runs
COMMAND, if given, with Wine's environment set for that prefix.
USAGE
}

if [ $# -lt 1 ]; then
  usage >&2
  exit 2
fi

export WINEPREFIX
WINEPREFIX=$(realpath -m "$1")
shift
# No prompt to install Mono or Gecko, which Monetrix does not use, and no
# menu entries or file types of Wine's in the person's desktop.
export WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"

# Wine's output goes nowhere: the background services the first program
# starts would otherwise inherit the caller's pipes and hold them open.
quietly() {
  "$@" >/dev/null 2>&1 </dev/null
}

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  quietly wineboot -i
  wineserver -w
fi

# Debian's Wine looks for Windows' fonts only in the prefix, not where
# fonts-wine puts them; without them "MS Sans Serif" falls back to a wider
# face and the dialogs no longer fit their texts. Copying every time also
# repairs prefixes made before.
mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
cp -u /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"

has_window_manager() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# Without a window manager every hide waits ~2 s unless Wine's windows are
# unmanaged; with one, they must stay managed to get frames and focus. The
# same prefix may serve both, so the value follows the display each time.
unmanaged_now() {
  awk '/^\[/ { section = ($0 ~ /^\[Software\\\\Wine\\\\X11 Driver\]/) }
       section && /^"Managed"="N"$/ { found = 1 }
       END { exit !found }' "$WINEPREFIX/user.reg"
}
x11_key='HKCU\Software\Wine\X11 Driver'
if has_window_manager; then
  if unmanaged_now; then
    quietly wine reg delete "$x11_key" /v Managed /f
    wineserver -w
  fi
elif ! unmanaged_now; then
  quietly wine reg add "$x11_key" /v Managed /d N /f
  wineserver -w
fi

if [ $# -gt 0 ]; then
  exec "$@"
fi
