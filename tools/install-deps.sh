#!/usr/bin/env bash
# Installs the Debian packages that building and testing need; a no-op when
# everything is already there.
set -euo pipefail

packages=(
  cmake g++ libgtest-dev libgmock-dev libbenchmark-dev googletest
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32:i386
  xvfb xdotool x11-utils x11-xserver-utils imagemagick zip
  clang libclang-rt-14-dev fonts-wine openbox trayer desktop-file-utils python3
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $sudo dpkg --add-architecture i386
fi
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
