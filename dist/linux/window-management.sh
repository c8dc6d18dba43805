# shellcheck shell=bash
# Wine's window management, set for the X display in $DISPLAY at each start
# in the prefix $WINEPREFIX. Sourced after x-desktop.sh and
# prefix-making.sh by the monetrix command and wine-prefix.sh.
#
# Without a window manager every hide waits ~2 s unless Wine's windows are
# unmanaged; with one, they must stay managed to get frames and focus. The
# same prefix may serve both, and a login may start Monetrix before the
# window manager is up, so the value follows the display at every start.
# It is written through the running server, if any, which programs started
# afterwards see at once, and never waited for: Monetrix may be running in
# this prefix. The registry's file lags behind the server, so the value
# last written is kept in a file of its own, and an unchanged value costs
# no Wine process.

# On failure, says why in one line on standard error and returns 1.
set_window_management() {
  local management=managed managed=Y written=$WINEPREFIX/.monetrix-window-management
  local output last=""
  if ! has_window_manager; then
    management=unmanaged managed=N
  fi
  if [ -f "$written" ]; then read -r last <"$written" || true; fi
  [ "$last" != "$management" ] || return 0
  output=$(mktemp) || return 1
  if ! wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d "$managed" /f \
    >"$output" 2>&1 </dev/null; then
    echo "Wine could not change its window management in $WINEPREFIX: $(last_words "$output")" >&2
    rm -f "$output"
    return 1
  fi
  rm -f "$output"
  # Two starts at once each write their own, then rename it into place.
  echo "$management" >"$written.$$" && mv "$written.$$" "$written"
}
