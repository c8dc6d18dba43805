#!/usr/bin/env bash
# The Debian package as a person's apt and desktop see it: lintian finds
# nothing to warn about, it holds the command, the program, the menu entry,
# the icons and the documents with the modes Debian expects, its menu entry
# validates, and apt resolves it on a machine with nothing installed yet,
# bringing Wine's 32-bit part and Windows' fonts.
set -euo pipefail
# shellcheck source=SCRIPTDIR/../checks.sh
source "$(dirname "$0")/../checks.sh"

usage() {
  cat <<'USAGE'
Usage: deb_package_test.sh PACKAGE.deb PROGRAM.exe
PROGRAM.exe is the Monetrix.exe just built, which the package must hold.
USAGE
}
if [ $# -ne 2 ]; then
  usage >&2
  exit 2
fi
deb=$1 program=$2
require_package "$deb"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT


echo "== lintian"
lintian_clean() {
  local report status=0
  report=$(lintian --fail-on error,warning "$deb" 2>&1) || status=$?
  # Its one remark when the tests run as root is not about the package.
  grep -v '^running with root privileges' <<<"$report" | sed '/^$/d'
  return "$status"
}
check "lintian reports no error and no warning" lintian_clean

echo "== contents"
files() {
  dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ { print $1, $2, $6 }' | sort -k3
}
expected_files() {
  sort -k3 <<'FILES'
-rwxr-xr-x root/root ./usr/bin/monetrix
-rw-r--r-- root/root ./usr/lib/monetrix/Monetrix.exe
-rw-r--r-- root/root ./usr/libexec/monetrix/folders.sh
-rw-r--r-- root/root ./usr/libexec/monetrix/prefix-making.sh
-rw-r--r-- root/root ./usr/libexec/monetrix/wait-for.sh
-rwxr-xr-x root/root ./usr/libexec/monetrix/wine-prefix.sh
-rw-r--r-- root/root ./usr/libexec/monetrix/window-management.sh
-rw-r--r-- root/root ./usr/libexec/monetrix/x-desktop.sh
-rw-r--r-- root/root ./usr/share/applications/monetrix.desktop
-rw-r--r-- root/root ./usr/share/doc/monetrix/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/monetrix/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/16x16/apps/monetrix.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/32x32/apps/monetrix.png
-rw-r--r-- root/root ./usr/share/icons/hicolor/48x48/apps/monetrix.png
-rw-r--r-- root/root ./usr/share/man/man1/monetrix.1.gz
FILES
}
check "the files, their modes and owners" diff <(expected_files) <(files)
odd_directories() {
  dpkg-deb --contents "$deb" | awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root")'
}
check "every folder is root's, mode 755" test -z "$(odd_directories)"

dpkg-deb -x "$deb" "$scratch/root"
share=$scratch/root/usr/share
check "it holds the Monetrix.exe just built" cmp "$program" "$scratch/root/usr/lib/monetrix/Monetrix.exe"
check "the menu entry validates" desktop-file-validate "$share/applications/monetrix.desktop"
check "desktop-file-validate has nothing to say about it" \
  test -z "$(desktop-file-validate "$share/applications/monetrix.desktop" 2>&1)"
for size in 16 32 48; do
  check "the coin is a ${size}x$size PNG" \
    grep -q "PNG image data, $size x $size" \
    <(file "$share/icons/hicolor/${size}x$size/apps/monetrix.png")
done
check "the manual page formats without a warning" \
  test -z "$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$share/man/man1/monetrix.1.gz" 2>&1 >/dev/null)"

echo "== what it asks of the machine"
field() { dpkg-deb --field "$deb" "$1"; }
check "notifications are recommended, not required" \
  test "$(field Recommends)" = libnotify-bin
i386_advice() {
  local text
  text=$(cat)
  grep -q 'dpkg --add-architecture i386' <<<"$text" && grep -q 'apt update' <<<"$text"
}
check "its description says how to enable i386" i386_advice < <(field Description)
check "so does its manual page" i386_advice \
  < <(LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$share/man/man1/monetrix.1.gz" 2>/dev/null)

echo "== one version and one date"
version=$(dpkg-deb -f "$deb" Version)
changelog() { zcat "$share/doc/monetrix/changelog.gz"; }
top_entry_version=$(changelog | sed -n '1s/^monetrix (\([^)]*\)).*/\1/p')
top_entry_date=$(changelog | sed -n '/^ -- /{s/^.*>  //p;q}')
release_month=$(LC_ALL=C date -u -d "$top_entry_date" '+%B %Y')
check "the changelog's top entry is of the package's version ($version)" \
  test "$top_entry_version" = "$version"
manual_header=$(zcat "$share/man/man1/monetrix.1.gz" | head -n 1)
check "the manual page is of that version and the entry's month ($release_month)" \
  test "$manual_header" = ".TH MONETRIX 1 \"$release_month\" \"Monetrix $version\" \"User Commands\""

echo "== apt, on a machine with nothing installed"
: >"$scratch/nothing-installed"
if apt-get -s -o Dir::State::status="$scratch/nothing-installed" --no-install-recommends \
  install "$(realpath "$deb")" >"$scratch/apt.log" 2>&1; then
  resolved=1
else
  resolved=""
  cat "$scratch/apt.log"
fi
check "apt-get -s install resolves it" test -n "$resolved"
for package in monetrix wine wine32:i386 fonts-wine xdotool; do
  check "and brings $package" grep -q "^Inst $package " "$scratch/apt.log"
done

all_passed
