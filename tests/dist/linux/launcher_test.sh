#!/usr/bin/env bash
# The monetrix command's options and messages, how it reports a start that
# fails (standard error, its log, a notification without a terminal, the
# manual page's exit status), and the login entry it writes: valid, and
# starting that same command even where its path holds characters that the
# entry's format treats specially. Needs an X display.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../checks.sh
source "$(dirname "$0")/../checks.sh"
# shellcheck source=SCRIPTDIR/../../../tools/wait-for.sh
source "$(dirname "$0")/../../../tools/wait-for.sh"

usage() {
  cat <<'USAGE'
Usage: launcher_test.sh TREE VERSION
TREE is laid out as /usr (bin/monetrix, lib/monetrix...); VERSION is the
version monetrix --version must show.
USAGE
}
if [ $# -ne 2 ]; then
  usage >&2
  exit 2
fi
tree=$(realpath "$1") version=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data" \
  XDG_STATE_HOME="$scratch/state"
mkdir -p "$HOME"
log=$XDG_STATE_HOME/monetrix/monetrix.log

# Stand-ins on PATH: a notify-send that records its arguments, and a Wine
# that fails as Wine does when it refuses a prefix.
mkdir "$scratch/notify" "$scratch/failing-wine"
notifications=$scratch/notifications
cat >"$scratch/notify/notify-send" <<STANDIN
#!/bin/sh
printf '%s\n' "\$*" >>"$notifications"
STANDIN
for command in wine wineboot wineserver; do
  cat >"$scratch/failing-wine/$command" <<'STANDIN'
#!/bin/sh
echo "wine: '$WINEPREFIX' is not owned by you" >&2
exit 1
STANDIN
done
chmod +x "$scratch/notify/notify-send" "$scratch/failing-wine/"*
export PATH="$scratch/notify:$PATH"

# Runs the command; then its status must be the given one and the given
# stream (out or err) must match the pattern, the other stream stay empty.
expect() {
  local what=$1 status=$2 stream=$3 pattern=$4; shift 4
  local actual=0
  "$@" >"$scratch/out" 2>"$scratch/err" || actual=$?
  local quiet=err
  [ "$stream" = err ] && quiet=out
  if [ "$actual" -eq "$status" ] && grep -q -- "$pattern" "$scratch/$stream" &&
    [ ! -s "$scratch/$quiet" ]; then
    echo "ok: $what"
  else
    echo "FAILED: $what (status $actual)"
    sed 's/^/  out: /' "$scratch/out"
    sed 's/^/  err: /' "$scratch/err"
    failures=$((failures + 1))
  fi
}

monetrix=$tree/bin/monetrix

# Every command of the system but Wine's.
mkdir "$scratch/no-wine"
for command in /usr/bin/* /usr/sbin/*; do
  case "$(basename "$command")" in
    wine*) ;;
    *) ln -sf "$command" "$scratch/no-wine/" ;;
  esac
done

echo "== options and messages"
expect "--help" 0 out '^Usage: monetrix ' "$monetrix" --help
expect "--version" 0 out "^monetrix $version\$" "$monetrix" --version
expect "an unknown option" 2 err '^Usage: monetrix ' "$monetrix" --start
expect "a display that does not answer" 1 err '^monetrix: cannot open the X display :4095' \
  env DISPLAY=:4095 "$monetrix"
expect "Wine absent from PATH" 1 err '^monetrix: Wine is not installed' \
  env PATH="$scratch/no-wine" "$monetrix"
check "a start that failed leaves no data behind" test ! -e "$XDG_DATA_HOME"

# The message of a failed start, as the person sees it wherever they look.
#   reported STATUS PATTERN COMMAND...
reported() {
  local status=$1 pattern=$2 message
  shift 2
  rm -f "$log" "$notifications"
  expect "exits $status, says why on standard error" "$status" err "^monetrix: $pattern" "$@"
  message=$(sed -n '$s/^monetrix: //p' "$scratch/err")
  check "the same line in the log" grep -qF -- "$message" "$log"
  wait_seconds=5 check "and a notification of it" wait_for grep -qF -- "$message" "$notifications"
}
echo "== failed starts"
reported 1 'no X display' env -u DISPLAY "$monetrix"
reported 3 "Wine could not make the prefix .*is not owned by you" \
  env PATH="$scratch/failing-wine:$PATH" "$monetrix"
check "it leaves no prefix, whole or half-made" \
  test -z "$(find "$XDG_DATA_HOME/monetrix" -name 'wineprefix*' ! -name wineprefix.lock)"
for _ in $(seq 250); do
  echo "$(date) an older run" >>"$log"
done
expect "the log keeps the last runs only" 1 err 'no X display' env -u DISPLAY "$monetrix"
check "(the last few hundred lines)" test "$(wc -l <"$log")" -le 300
check "(the latest among them)" grep -q 'no X display' <(tail -n 1 "$log")

# A string value as a reader takes it: \s, \n, \t, \r and \\ are escapes.
string_value() {
  python3 -c 'import re, sys
escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
value = sys.stdin.read().rstrip("\n")
print(re.sub(r"\\(.)", lambda m: escapes.get(m.group(1), m.group(0)), value))'
}

entry="$XDG_CONFIG_HOME/autostart/monetrix.desktop"
for place in "$scratch/plain" "$scratch/with space" "$scratch/\$HOME \"q\" \`x\` 100% back\\slash"; do
  echo "== the command in: $place"
  mkdir -p "$place"
  cp -a "$tree/." "$place/"
  expect "--autostart" 0 out "$entry" "$place/bin/monetrix" --autostart
  check "desktop-file-validate passes" desktop-file-validate "$entry"
  check "desktop-file-validate has nothing to say" test -z "$(desktop-file-validate "$entry" 2>&1)"

  # A string value's escapes come off first, then the Exec quoting, which
  # is the shell's inside double quotes.
  exec_line=$(sed -n 's/^Exec=//p' "$entry" | string_value | sed 's/%%/%/g')
  arguments=()
  eval "arguments=($exec_line)"
  check "Exec is this monetrix command" \
    test "$(printf '%s\n' "${arguments[@]}")" = "$place/bin/monetrix"
  check "TryExec names it as a plain string" \
    test "$(sed -n 's/^TryExec=//p' "$entry" | string_value)" = "$place/bin/monetrix"
  expect "and runs" 0 out "^monetrix $version\$" "${arguments[@]}" --version
  icon=$(sed -n 's/^Icon=//p' "$entry" | string_value)
  check "its icon is the 48x48 coin" grep -q "PNG image data, 48 x 48" <(file "$icon")

  expect "--no-autostart" 0 out "no longer" "$place/bin/monetrix" --no-autostart
  check "takes the entry away" test ! -e "$entry"
done

echo "== an entry from an older build"
cat >"$entry" <<'ENTRY'
[Desktop Entry]
Type=Application
Name=Monetrix
Exec=/opt/gone/bin/monetrix
ENTRY
expect "--autostart" 0 out "$entry" "$monetrix" --autostart
check "writes it anew, with TryExec" grep -qxF "TryExec=$monetrix" "$entry"

for place in "$scratch/tab"$'\t'"here" "$scratch/latin1-"$'\xf1'; do
  echo "== the command in: $(printf '%q' "$place")"
  mkdir -p "$place"
  cp -a "$tree/." "$place/"
  rm -f "$entry"
  expect "--autostart refuses a path an entry cannot hold" 1 err \
    'monetrix: cannot start at login from .*cannot hold' "$place/bin/monetrix" --autostart
  check "and writes no entry" test ! -e "$entry"
done

all_passed
