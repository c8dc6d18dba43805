#!/usr/bin/env bash
# Runs a command with a warm Wine prefix and an X display.
#   tools/wine-session.sh <wine-prefix> <command> [args...]
# Uses the caller's $DISPLAY when MONETRIX_USE_DISPLAY=1 and one is set;
# otherwise starts a private Xvfb (MONETRIX_XVFB_DEPTH bits, default 24).
# With MONETRIX_DESKTOP=1 that private display also gets a window manager
# (openbox) and a notification area (trayer, through tools/desktop-tray.sh),
# as a person's desktop has.
# Everything the session starts is stopped at its end, the prefix's
# wineserver included. The command finds a scratch folder of its own in
# $MONETRIX_SESSION_TMP, removed afterwards.
set -euo pipefail
# shellcheck source=SCRIPTDIR/wait-for.sh
source "$(dirname "$(realpath "$0")")/wait-for.sh"

prefix=$(realpath -m "$1"); shift
export WINEPREFIX="$prefix" WINEARCH=win32 WINEDEBUG=-all LC_ALL=C
# No Mono or Gecko prompt can block a run, and shortcuts that a test's setup
# makes stay out of the person's own menus.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"

session_tmp=$(mktemp -d "${TMPDIR:-/tmp}/monetrix-session.XXXXXX")
export MONETRIX_SESSION_TMP="$session_tmp"
# The desktop's tray, which the desktop tests restart too.
export MONETRIX_DESKTOP_TRAY
MONETRIX_DESKTOP_TRAY="$(dirname "$(realpath "$0")")/desktop-tray.sh"
started=() # process ids, stopped last to first
cleanup() {
  wineserver -k >/dev/null 2>&1 || true
  "$MONETRIX_DESKTOP_TRAY" stop >/dev/null 2>&1 || true # if it runs
  for ((i = ${#started[@]} - 1; i >= 0; i--)); do
    kill "${started[i]}" >/dev/null 2>&1 || true
  done
  rm -rf "$session_tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

fail() {
  echo "wine-session: $*" >&2
  exit 1
}

# Starts a background program whose output goes to the session's log.
start() {
  local name=$1; shift
  "$@" >"$session_tmp/$name.log" 2>&1 </dev/null &
  started+=($!)
}

# Xvfb picks a free display itself and writes its number to fd 3, so two
# sessions cannot take the same one. -noreset: by default the server resets
# when its last client leaves (often the xdpyinfo probe below), and refuses
# whoever connects meanwhile; openbox lost about one start in four to it.
start_xvfb() {
  local size=$1 depth=${MONETRIX_XVFB_DEPTH:-24}
  Xvfb -displayfd 3 -screen 0 "${size}x$depth" -nolisten tcp -noreset \
    3>"$session_tmp/display" >"$session_tmp/xvfb.log" 2>&1 </dev/null &
  local pid=$!
  started+=("$pid")
  display_written() { grep -q '^[0-9]\+$' "$session_tmp/display" 2>/dev/null; }
  written_or_gone() { display_written || ! kill -0 "$pid" 2>/dev/null; }
  wait_for written_or_gone || true
  display_written || fail "Xvfb did not start: $(cat "$session_tmp/xvfb.log")"
  export DISPLAY=":$(cat "$session_tmp/display")"
  wait_for xdpyinfo >/dev/null 2>&1 || fail "Xvfb does not answer on $DISPLAY"
}

has_window_manager() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

start_desktop() {
  start openbox openbox
  wait_for has_window_manager || fail "openbox did not start: $(cat "$session_tmp/openbox.log")"
  xsetroot -solid '#3a6ea5'
  "$MONETRIX_DESKTOP_TRAY" start || fail "the desktop's tray did not start"
}

if [ "${MONETRIX_USE_DISPLAY:-0}" != 1 ] || [ -z "${DISPLAY:-}" ]; then
  if [ "${MONETRIX_DESKTOP:-0}" = 1 ]; then
    start_xvfb 640x480 # small: a screenshot of it shows the whole desktop
    start_desktop
  else
    start_xvfb 1024x768
  fi
  if [ "${MONETRIX_SAY_DISPLAY:-0}" = 1 ]; then
    echo "Started Xvfb on display $DISPLAY (screenshot: import -display $DISPLAY -window root shot.png)"
  fi
fi

# Windows programs of the tests hand this to the X tools they start.
export MONETRIX_X_DISPLAY="$DISPLAY"

fresh=""
[ -f "$prefix/system.reg" ] || fresh=1
"$(dirname "$0")/../dist/linux/wine-prefix.sh" "$prefix"
if [ -n "$fresh" ]; then
  # A crashing test program ends with its exception code instead of waiting
  # in Wine's debugger until CTest's timeout.
  wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /d '' /f >/dev/null 2>&1 </dev/null
  wineserver -w
fi

# Warm the prefix with all output redirected, so that the services Wine
# starts do not inherit (and hold open) the test runner's pipes. The server
# outlives its last program by two minutes only, so a run killed before its
# clean-up does not leave it behind.
(wineserver -p120 >/dev/null 2>&1 </dev/null &)
wine cmd /c exit >/dev/null 2>&1 </dev/null

"$@"
