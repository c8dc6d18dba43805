#!/usr/bin/env bash
# The package unpacked into a scratch root and its monetrix command run by
# a person with an empty home, on a desktop with a tray (a session started
# with MONETRIX_DESKTOP=1). The first start makes the data folder under
# $XDG_DATA_HOME, with the rate file and the Wine prefix, says so in one
# line on standard error and returns once Monetrix runs; then installed_program_test.exe starts it once more in
# that prefix and clicks its coin.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../checks.sh
source "$(dirname "$0")/../checks.sh"
# shellcheck source=SCRIPTDIR/../../../tools/wait-for.sh
source "$(dirname "$0")/../../../tools/wait-for.sh"

usage() {
  cat <<'USAGE'
Usage: installed_program_test.sh PACKAGE.deb CHECK.exe
USAGE
}
if [ $# -ne 2 ]; then
  usage >&2
  exit 2
fi
deb=$1 check_program=$2
require_package "$deb"
scratch=$(mktemp -d)
data=$scratch/data/monetrix
stop_wine() {
  WINEPREFIX="$data/wineprefix" wineserver -k >/dev/null 2>&1 || true
}
trap 'stop_wine; rm -rf "$scratch"' EXIT

dpkg-deb -x "$deb" "$scratch/root"
monetrix=$scratch/root/usr/bin/monetrix
export HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" XDG_CONFIG_HOME="$scratch/config"
mkdir -p "$HOME"

echo "== first start"
started=$(date +%s%N)
said=$("$monetrix" 2>&1 >/dev/null)
echo "it took $((($(date +%s%N) - started) / 1000000)) ms and said: $said"
check "it says what it prepares, in one line" \
  test "$said" = "monetrix: preparing Monetrix for its first start in $data; this takes a moment..."
check "valor.vq appears in \$XDG_DATA_HOME/monetrix" wait_for test -f "$data/valor.vq"
check "nothing in the home's default data folder" test ! -e "$HOME/.local/share/monetrix"
check "no menu entries of Wine's" test ! -e "$XDG_DATA_HOME/applications"

echo "== a later start, driven"
stop_wine
# Warm, with Wine's output going nowhere, so that the services it starts do
# not hold the test runner's pipes open.
export WINEPREFIX="$data/wineprefix"
(wineserver -p >/dev/null 2>&1 </dev/null &)
wine cmd /c exit >/dev/null 2>&1 </dev/null
check "the coin docks and a click on it shows the converter" \
  env MONETRIX_COMMAND="$monetrix" wine "$check_program"

all_passed
