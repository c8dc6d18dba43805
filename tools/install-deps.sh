#!/usr/bin/env bash
# Installs the Debian packages that building and testing need; a no-op when
# everything is already there.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: tools/install-deps.sh
Installs with apt-get the Debian packages that building and testing need,
only those missing.
USAGE
}
if [ $# -ne 0 ]; then
  usage >&2
  exit 2
fi

packages=(
  cmake g++ libgtest-dev libgmock-dev libbenchmark-dev googletest
  g++-mingw-w64-i686 binutils-mingw-w64-i686
  wine wine32:i386
  xvfb xdotool x11-utils x11-xserver-utils imagemagick zip
  clang fonts-wine openbox trayer desktop-file-utils python3 nsis
  lintian man-db file faketime
)

missing_of() {
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
      echo "$p"
    fi
  done
}

# The sanitizer and fuzzer runtimes of the installed clang, which Debian
# names after its major version.
clang_runtime() {
  echo "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
}

as_root=()
become_root() {
  [ "$(id -u)" -eq 0 ] && return
  # sudo -v asks for a password where it needs one and can.
  if ! command -v sudo >/dev/null || ! sudo -v; then
    echo "install-deps.sh: missing packages: $*" >&2
    echo "Installing them needs root: run tools/install-deps.sh as root, or as a user" \
      "allowed to use sudo." >&2
    exit 1
  fi
  as_root=(sudo)
}

updated=""
install() {
  local missing
  mapfile -t missing < <(missing_of "$@")
  [ ${#missing[@]} -eq 0 ] && return
  become_root "${missing[@]}"
  echo "Installing: ${missing[*]}"
  if [ -z "$updated" ]; then
    if ! dpkg --print-foreign-architectures | grep -qx i386; then
      "${as_root[@]}" dpkg --add-architecture i386
    fi
    "${as_root[@]}" apt-get update -qq
    updated=1
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

install "${packages[@]}"
# Only now is clang there to say which runtime it needs.
install "$(clang_runtime)"
