# shellcheck shell=bash
# A private X display for a run without the person's: sourced by
# tools/wine-session.sh (the tests) and tools/run.sh (Monetrix by hand).
#   start_private_display    starts Xvfb and sets DISPLAY; with
#                            MONETRIX_DESKTOP=1 also a window manager
#                            (openbox) and a notification area (trayer,
#                            through tools/desktop-tray.sh), as a person's
#                            desktop has. MONETRIX_XVFB_DEPTH bits, default 24.
#   stop_private_display     stops all of it, last started first.
# The caller provides a scratch folder in $MONETRIX_SESSION_TMP, which gets
# the display's logs.
display_tools=$(dirname "$(realpath "${BASH_SOURCE[0]}")")
# shellcheck source=SCRIPTDIR/wait-for.sh
source "$display_tools/wait-for.sh"
# shellcheck source=SCRIPTDIR/../dist/linux/x-desktop.sh
source "$display_tools/../dist/linux/x-desktop.sh"

# The desktop's tray, which the desktop tests restart too.
export MONETRIX_DESKTOP_TRAY="$display_tools/desktop-tray.sh"
display_started=() # process ids

display_fail() {
  echo "private display: $*" >&2
  exit 1
}

# Starts a background program whose output goes to the scratch folder.
start_logged() {
  local name=$1
  shift
  "$@" >"$MONETRIX_SESSION_TMP/$name.log" 2>&1 </dev/null &
  display_started+=($!)
}

# Xvfb picks a free display itself and writes its number to fd 3, so two
# sessions cannot take the same one. -noreset: by default the server resets
# when its last client leaves (often the xdpyinfo probe below), and refuses
# whoever connects meanwhile; openbox lost about one start in four to it.
start_xvfb() {
  local size=$1 depth=${MONETRIX_XVFB_DEPTH:-24} scratch=$MONETRIX_SESSION_TMP
  Xvfb -displayfd 3 -screen 0 "${size}x$depth" -nolisten tcp -noreset \
    3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 </dev/null &
  local pid=$!
  display_started+=("$pid")
  display_written() { grep -q '^[0-9]\+$' "$scratch/display" 2>/dev/null; }
  written_or_gone() { display_written || ! kill -0 "$pid" 2>/dev/null; }
  wait_for written_or_gone || true
  display_written || display_fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
  DISPLAY=":$(cat "$scratch/display")"
  export DISPLAY
  wait_for xdpyinfo >/dev/null 2>&1 || display_fail "Xvfb does not answer on $DISPLAY"
}

start_desktop() {
  start_logged openbox openbox
  wait_for has_window_manager ||
    display_fail "openbox did not start: $(cat "$MONETRIX_SESSION_TMP/openbox.log")"
  xsetroot -solid '#3a6ea5'
  "$MONETRIX_DESKTOP_TRAY" start || display_fail "the desktop's tray did not start"
}

start_private_display() {
  if [ "${MONETRIX_DESKTOP:-0}" = 1 ]; then
    start_xvfb 640x480 # small: a screenshot of it shows the whole desktop
    start_desktop
  else
    start_xvfb 1024x768
  fi
}

stop_private_display() {
  "$MONETRIX_DESKTOP_TRAY" stop >/dev/null 2>&1 || true # if it runs
  local i
  for ((i = ${#display_started[@]} - 1; i >= 0; i--)); do
    kill "${display_started[i]}" >/dev/null 2>&1 || true
  done
  display_started=()
}
