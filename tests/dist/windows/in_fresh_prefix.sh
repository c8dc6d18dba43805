#!/usr/bin/env bash
# Runs a command in a Wine session of its own on a fresh prefix: a copy of a
# pristine one that is booted on first use (about 15 s) and never run in.
# Each setup test gets a machine on which nothing was ever installed, for the
# price of a copy.
#   tests/dist/windows/in_fresh_prefix.sh <pristine-prefix> <command> [args...]
set -euo pipefail
repo=$(cd "$(dirname "$0")/../../.." && pwd)
pristine=$(realpath -m "$1"); shift

# Tests may run in parallel: one of them boots, the others wait for it.
mkdir -p "$(dirname "$pristine")"
(
  flock 9
  if [ ! -f "$pristine/system.reg" ]; then
    rm -rf "$pristine.booting"
    "$repo/tools/wine-session.sh" "$pristine.booting" true
    mv "$pristine.booting" "$pristine"
  fi
) 9>"$pristine.lock"

fresh=$(mktemp -d "$pristine.run-XXXXXX")
trap 'rm -rf "$fresh"' EXIT
cp -a "$pristine/." "$fresh/"
# Wine names files in the Unix locale's character set, and in the C locale a
# folder named with accented letters cannot be made at all. Windows' code
# page stays 1252 in either.
"$repo/tools/wine-session.sh" "$fresh" env LC_ALL=C.UTF-8 "$@"
