#!/usr/bin/env bash
# Runs a command with a warm Wine prefix and an X display.
#   tools/wine-session.sh <wine-prefix> <command> [args...]
# Uses the caller's $DISPLAY when MONETRIX_USE_DISPLAY=1 and one is set;
# otherwise starts a private Xvfb and stops it afterwards, together with
# the prefix's wineserver.
set -euo pipefail

prefix=$(realpath -m "$1"); shift
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=" LC_ALL=C

xvfb_pid=""
window_manager=yes
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" >/dev/null 2>&1 || true
}
trap cleanup EXIT

if [ "${MONETRIX_USE_DISPLAY:-0}" != 1 ] || [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 190); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || break
  done
  depth=${MONETRIX_XVFB_DEPTH:-24}
  Xvfb ":$n" -screen 0 "1024x768x$depth" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.05; done
  export DISPLAY=":$n"
  window_manager=no
  if [ "${MONETRIX_SAY_DISPLAY:-0}" = 1 ]; then
    echo "Started Xvfb on display :$n (screenshot: import -display :$n -window root shot.png)"
  fi
fi

# Windows programs of the tests hand this to the X tools they start.
export MONETRIX_X_DISPLAY="$DISPLAY"

if [ ! -f "$prefix/system.reg" ]; then
  mkdir -p "$prefix"
  wineboot -i >/dev/null 2>&1 </dev/null
  # Without a window manager every hide waits ~2 s unless windows are
  # unmanaged. On a person's desktop the window manager keeps managing them.
  if [ "$window_manager" = no ]; then
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
  fi
  # A crashing test program ends with its exception code instead of waiting
  # in Wine's debugger until CTest's timeout.
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f >/dev/null 2>&1 </dev/null
  wineserver -w
fi

# Warm the prefix with all output redirected, so that the services Wine
# starts do not inherit (and hold open) the test runner's pipes.
(wineserver -p >/dev/null 2>&1 </dev/null &)
wine cmd /c exit >/dev/null 2>&1 </dev/null

"$@"
