#!/usr/bin/env bash
# The desktop tier's notification area: trayer at the bottom right of the X
# display $DISPLAY. tools/private-display.sh starts it with a desktop and
# stops it at the end; the desktop tests stop it and start it again, as a
# panel restarts.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: tools/desktop-tray.sh start|stop
  start   starts trayer; returns once it holds the tray
  stop    stops it; returns once its panel is gone
Its process id and log go to the session's scratch folder,
$MONETRIX_SESSION_TMP.
USAGE
}
if [ $# -ne 1 ]; then
  usage >&2
  exit 2
fi
# shellcheck source=SCRIPTDIR/wait-for.sh
source "$(dirname "$(realpath "$0")")/wait-for.sh"

pid_file="$MONETRIX_SESSION_TMP/trayer.pid"
log="$MONETRIX_SESSION_TMP/trayer.log"

# trayer maps its panel once it has claimed the screen's tray selection.
has_tray() {
  xdotool search --classname '^trayer$' >/dev/null 2>&1
}
has_no_tray() {
  ! has_tray
}

case "$1" in
start)
  # A fixed width: Wine keeps the geometry the tray's windows had when the
  # icon docked, so a tray that grows around the icon would take its clicks.
  trayer --edge bottom --align right --widthtype pixel --width 64 --height 24 \
    --SetDockType true --SetPartialStrut true --expand true >>"$log" 2>&1 </dev/null &
  echo $! >"$pid_file"
  wait_for has_tray || { echo "trayer did not start: $(cat "$log")" >&2; exit 1; }
  ;;
stop)
  [ -f "$pid_file" ] || exit 0
  kill "$(cat "$pid_file")" 2>/dev/null || true
  rm -f "$pid_file"
  wait_for has_no_tray || { echo "trayer's panel stayed" >&2; exit 1; }
  ;;
*)
  usage >&2
  exit 2
  ;;
esac
