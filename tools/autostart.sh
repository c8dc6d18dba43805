#!/usr/bin/env bash
# Adds Monetrix to the programs a freedesktop session starts at login, or
# takes it out again.
#   tools/autostart.sh add <monetrix-home>
#   tools/autostart.sh remove
# The entry is $XDG_CONFIG_HOME/autostart/monetrix.desktop (default
# ~/.config); it starts the program built in this checkout, in the given
# home folder with its Wine prefix, as tools/run.sh does. The coin goes into
# the hicolor icon theme under $XDG_DATA_HOME/icons (default ~/.local/share).
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
entry="${XDG_CONFIG_HOME:-$HOME/.config}/autostart/monetrix.desktop"
theme="${XDG_DATA_HOME:-$HOME/.local/share}/icons/hicolor"

# A string value: backslashes doubled, so that nothing else is an escape.
string_value() {
  printf '%s' "${1//\\/\\\\}"
}

# One argument of the Exec key: in double quotes, with the four characters
# still special there escaped, "%" doubled (a field code otherwise), and
# then written as a string value.
exec_argument() {
  local s=$1
  s=${s//\\/\\\\}
  s=${s//\"/\\\"}
  s=${s//\`/\\\`}
  s=${s//\$/\\\$}
  s=${s//%/%%}
  string_value "\"$s\""
}

add() {
  local home
  home=$(realpath -m "$1")
  "$repo/tools/pixelart/icon_png.py" "$theme"
  local exec="env MONETRIX_USE_DISPLAY=1"
  for argument in "$repo/tools/wine-session.sh" "$home/wineprefix" wine \
    "$repo/build/windows/Monetrix.exe"; do
    exec+=" $(exec_argument "$argument")"
  done
  mkdir -p "$(dirname "$entry")"
  cat >"$entry" <<ENTRY
[Desktop Entry]
Type=Application
Name=Monetrix
Comment=Euro and peseta converter in the notification area
Exec=$exec
Path=$(string_value "$home")
Icon=monetrix
Terminal=false
X-GNOME-Autostart-enabled=true
ENTRY
  echo "Monetrix will start at login: $entry"
}

remove() {
  rm -f "$entry" "$theme"/*/apps/monetrix.png
  echo "Monetrix will not start at login."
}

case "${1:-}" in
  add) [ $# -eq 2 ] && add "$2" ;;
  remove) [ $# -eq 1 ] && remove ;;
  *) false ;;
esac || {
  sed -n '4,5p' "$0" | sed 's/^# *//' >&2
  exit 2
}
