# shellcheck shell=bash
# Wine's environment for a prefix of Monetrix's, and how the prefix is made:
# sourced by every script that makes one or runs Wine in one, the monetrix
# command and wine-prefix.sh, tools/wine-session.sh (the tests'),
# tests/dist/windows/in_fresh_prefix.sh (the setup tests') and tools/run.sh.
#
# A prefix is booted in a folder of its own beside PREFIX, gets its marker
# last and is then renamed into place, all under a lock on PREFIX.lock: two
# first starts at once make it once, and no one ever runs in a half-made
# prefix. A prefix with system.reg but no marker was made before the marker
# existed, and is adopted as it is.

# Wine's environment for the prefix PREFIX, exported.
#   use_wine_prefix PREFIX
# The C.UTF-8 locale lets Wine name files with accented letters (it cannot
# under plain C); a person's own locale could change Windows' code page,
# which must stay 1252 for Monetrix's texts. No prompt to install Mono or
# Gecko, which Monetrix does not use, and no menu entries or file types of
# Wine's in the person's desktop.
use_wine_prefix() {
  export WINEPREFIX=$1 WINEARCH=win32 WINEDEBUG=-all LC_ALL=C.UTF-8
  [[ $1 == /* ]] || WINEPREFIX=$(realpath -m "$1")
  export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
}

# Made and complete, or adopted.
prefix_made() {
  [ -f "$1/.monetrix-prefix-made" ]
}

# Makes the prefix PREFIX unless it is made, then runs COMMAND, if given,
# inside the new prefix before its marker is written. On failure, says why
# in one line on standard error and returns 1.
#   make_prefix PREFIX [COMMAND [ARGUMENT...]]
make_prefix() {
  local prefix=$1 lock status=0
  shift
  prefix_made "$prefix" && return 0
  mkdir -p "$(dirname "$prefix")" || return 1
  exec {lock}>"$prefix.lock"
  flock "$lock"
  if prefix_made "$prefix"; then
    :
  elif [ -f "$prefix/system.reg" ]; then
    copy_fonts "$prefix" && touch "$prefix/.monetrix-prefix-made" || status=1
  else
    boot_prefix "$prefix" "$@" || status=1
  fi
  exec {lock}>&-
  return "$status"
}

# Under make_prefix's lock: what an interrupted making left is removed, a
# prefix is booted beside PREFIX and renamed into place once complete.
boot_prefix() {
  local prefix=$1 making log
  shift
  rm -rf "$prefix" "$prefix".making-*
  making=$(mktemp -d "$prefix.making-XXXXXX") || return 1
  log=$making.log
  # Wine's output goes to a file: the background services that the first
  # program starts would otherwise inherit the caller's pipes and hold them
  # open. Waiting for the server is safe here, as nothing else can run in a
  # prefix that no one has seen yet, and it leaves the registry on disk.
  if (
    export WINEPREFIX=$making
    wineboot -i && wineserver -w && [ -f "$making/system.reg" ] &&
      if [ $# -gt 0 ]; then "$@" && wineserver -w; fi
  ) >"$log" 2>&1 </dev/null && copy_fonts "$making" 2>>"$log" &&
    touch "$making/.monetrix-prefix-made" &&
    mv -T "$making" "$prefix"; then
    rm -f "$log"
    return 0
  fi
  echo "Wine could not make the prefix $prefix: $(last_words "$log")" >&2
  rm -rf "$making" "$log"
  return 1
}

# Debian's Wine looks for Windows' fonts only in the prefix, not where
# fonts-wine puts them; without them "MS Sans Serif" falls back to a wider
# face and the dialogs no longer fit their texts.
copy_fonts() {
  mkdir -p "$1/drive_c/windows/Fonts" && cp -u /usr/share/wine/fonts/* "$1/drive_c/windows/Fonts/"
}

# The last line that a failed command wrote, or a word that it wrote none.
#   last_words FILE
last_words() {
  local line
  line=$(tr -d '\r' <"$1" 2>/dev/null | sed '/^[[:space:]]*$/d' | tail -n 1)
  printf '%s\n' "${line:-it gave no reason}"
}
