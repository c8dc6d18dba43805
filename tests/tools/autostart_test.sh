#!/usr/bin/env bash
# tools/autostart.sh: the login entry it writes is valid, starts the program
# in the home folder and prefix it was given, even where their names hold
# characters that the entry's format treats specially, and names an icon it
# installed; removing takes the entry away.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

failures=0
check() { # description, then a command that must succeed
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# A string value as a reader takes it: \s, \n, \t, \r and \\ are escapes.
string_value() {
  python3 -c 'import re, sys
escapes = {"s": " ", "n": "\n", "t": "\t", "r": "\r", "\\": "\\"}
value = sys.stdin.read().rstrip("\n")
print(re.sub(r"\\(.)", lambda m: escapes.get(m.group(1), m.group(0)), value))'
}

export XDG_CONFIG_HOME="$scratch/config" XDG_DATA_HOME="$scratch/data"
entry="$XDG_CONFIG_HOME/autostart/monetrix.desktop"

for home in "$scratch/plain" "$scratch/with space" "$scratch/\$HOME \"q\" \`x\` 100% back\\slash"; do
  echo "== home: $home"
  "$repo/tools/autostart.sh" add "$home" >/dev/null
  check "the entry is written" test -f "$entry"
  check "desktop-file-validate passes" desktop-file-validate "$entry"
  check "desktop-file-validate has nothing to say" test -z "$(desktop-file-validate "$entry" 2>&1)"

  # A string value's escapes come off first, then the Exec quoting, which
  # is the shell's inside double quotes.
  exec_line=$(sed -n 's/^Exec=//p' "$entry" | string_value | sed 's/%%/%/g')
  eval "arguments=($exec_line)"
  expected=(env MONETRIX_USE_DISPLAY=1 "$repo/tools/wine-session.sh" "$home/wineprefix" wine
            "$repo/build/windows/Monetrix.exe")
  check "Exec runs the program with the home's prefix" \
    test "$(printf '%s\n' "${arguments[@]}")" = "$(printf '%s\n' "${expected[@]}")"
  path=$(sed -n 's/^Path=//p' "$entry" | string_value)
  check "it starts in the home folder" test "$path" = "$home"

  icon=$(sed -n 's/^Icon=//p' "$entry")
  for size in 16 32; do
    check "icon $icon is a ${size}x$size PNG" \
      grep -q "PNG image data, $size x $size" \
      <(file "$XDG_DATA_HOME/icons/hicolor/${size}x$size/apps/$icon.png")
  done
done

"$repo/tools/autostart.sh" remove >/dev/null
check "removing takes the entry away" test ! -e "$entry"
check "and the icons" test -z "$(find "$XDG_DATA_HOME" -name '*.png')"

[ "$failures" -eq 0 ]
