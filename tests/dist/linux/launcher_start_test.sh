#!/usr/bin/env bash
# The monetrix command starting Monetrix for real, on a desktop display of
# this test's own (openbox and trayer), for a person whose data folder
# holds blanks, an apostrophe and accented letters:
#   - two first starts at once make one prefix and start two Monetrix;
#   - started before the window manager, then again once it is up, the
#     second start returns promptly although the window management changes
#     under the first Monetrix, and both coins dock;
#   - a Wine that fails to start the program in that ready prefix is
#     reported with its own words and the manual page's status.
set -euo pipefail
here=$(dirname "$0")
repo=$(realpath "$here/../../..")
# shellcheck source=SCRIPTDIR/../checks.sh
source "$here/../checks.sh"
# shellcheck source=SCRIPTDIR/../../../dist/linux/prefix-making.sh
source "$repo/dist/linux/prefix-making.sh"

usage() {
  cat <<'USAGE'
Usage: launcher_start_test.sh TREE
TREE is laid out as /usr (bin/monetrix, lib/monetrix...).
USAGE
}
if [ $# -ne 1 ]; then
  usage >&2
  exit 2
fi
monetrix=$(realpath "$1")/bin/monetrix
scratch=$(mktemp -d)
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_STATE_HOME="$scratch/state" \
  XDG_DATA_HOME="$scratch/Documentos/Conversión Ñ l'euro"
mkdir -p "$HOME"
data=$XDG_DATA_HOME/monetrix
log=$XDG_STATE_HOME/monetrix/monetrix.log

export MONETRIX_SESSION_TMP="$scratch/display" MONETRIX_DESKTOP=1
mkdir "$MONETRIX_SESSION_TMP"
# shellcheck source=SCRIPTDIR/../../../tools/private-display.sh
source "$repo/tools/private-display.sh"
end_monetrix() {
  (use_wine_prefix "$data/wineprefix" && wineserver -k >/dev/null 2>&1) || true
}
trap 'cat "$log" "$scratch"/*.err >&2 || true; end_monetrix; stop_private_display; rm -rf "$scratch"' EXIT
start_private_display

# The process ids of the Monetrix that show a converter window.
monetrix_processes() {
  local window
  for window in $(xdotool search --name '^Monetrix $' 2>/dev/null); do
    xprop -id "$window" _NET_WM_PID | sed -n 's/^.* = //p'
  done | sort -u
}
# Wine docks every coin into the desktop's tray as a window of its explorer.
panel=$(xdotool search --classname '^panel$' | head -n 1)
[ -n "$panel" ] || { echo "the desktop has no tray panel" >&2; exit 1; }
docked_coins() {
  xwininfo -tree -id "$panel" 2>/dev/null | grep -c '("explorer.exe" "explorer.exe")'
}
running_and_docked() {
  [ "$(monetrix_processes | wc -l)" -eq "$1" ] && [ "$(docked_coins)" -eq "$1" ]
}

echo "== two first starts at once, in $data"
"$monetrix" 2>"$scratch/first.err" &
first=$!
"$monetrix" 2>"$scratch/second.err" &
second=$!
status=0
wait "$first" || status=$?
check "the first returns 0 (it returned $status)" test "$status" -eq 0
status=0
wait "$second" || status=$?
check "the second returns 0 (it returned $status)" test "$status" -eq 0
check "one prefix, complete" prefix_made "$data/wineprefix"
check "nothing half-made beside it" \
  test -z "$(find "$data" -maxdepth 1 -name 'wineprefix.making-*')"
check "the log tells of no failure" test -z "$(grep -i -e 'could not' -e 'did not' "$log")"
check "valor.vq is there" test -f "$data/valor.vq"
wait_seconds=20 check "two Monetrix run, their coins docked" wait_for running_and_docked 2

echo "== a start before the window manager, then one after it"
end_monetrix
wait_for running_and_docked 0 || true
openbox --exit
wait_for_no_window_manager() { ! has_window_manager; }
wait_for wait_for_no_window_manager
check "starts without a window manager" "$monetrix"
start_logged openbox-again openbox
wait_for has_window_manager
# A start takes about a second; a machine busy with builds has made Wine
# take several. A start that waits for the first Monetrix to end never
# returns, so a bound well above a start tells the two apart.
status=0
timeout 30 "$monetrix" 2>"$scratch/third.err" || status=$?
check "the start with it returns promptly, with 0 (it returned $status)" test "$status" -eq 0
wait_seconds=20 check "two Monetrix run, their coins docked" wait_for running_and_docked 2

echo "== Wine failing to start it"
mkdir "$scratch/failing-wine"
cat >"$scratch/failing-wine/wine" <<'STANDIN'
#!/bin/sh
echo "wine: could not load kernel32.dll, status c0000135" >&2
exit 1
STANDIN
chmod +x "$scratch/failing-wine/wine"
status=0
PATH="$scratch/failing-wine:$PATH" "$monetrix" 2>"$scratch/failed.err" || status=$?
check "exits 3 (it returned $status)" test "$status" -eq 3
said=$(cat "$scratch/failed.err")
check "says so on standard error, with Wine's words" \
  test "$said" = "monetrix: Wine could not start Monetrix (status 1): wine: could not load kernel32.dll, status c0000135"
check "and in the log" grep -qF "${said#monetrix: }" "$log"

if [ "$failures" -gt 0 ]; then
  sed 's/^/  log: /' "$log"
fi
all_passed
