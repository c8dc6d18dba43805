#!/usr/bin/env bash
# Runs a command in a Wine session of its own on a fresh prefix: a copy of a
# pristine one that is made on first use (about 15 s) and never run in.
# Each setup test gets a machine on which nothing was ever installed, for the
# price of a copy.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../../.." && pwd)
# shellcheck source=SCRIPTDIR/../../../dist/linux/prefix-making.sh
source "$repo/dist/linux/prefix-making.sh"

usage() {
  cat <<'USAGE'
Usage: tests/dist/windows/in_fresh_prefix.sh PRISTINE-PREFIX COMMAND [ARGUMENT...]
Runs COMMAND through tools/wine-session.sh in a copy of PRISTINE-PREFIX,
which is made first if it is missing; the copy is removed afterwards.
USAGE
}
if [ $# -lt 2 ]; then
  usage >&2
  exit 2
fi
pristine=$(realpath -m "$1")
shift

# The pristine prefix is made as every prefix is (under a lock, complete or
# absent), and then its maker's session warms it once: copies wait for that
# session under this lock of its own. Wine's programs get no copy of the
# lock, which its server would otherwise hold after the session.
mkdir -p "$(dirname "$pristine")"
exec 9>"$pristine.session.lock"
if ! prefix_made "$pristine"; then
  flock 9
  prefix_made "$pristine" || "$repo/tools/wine-session.sh" "$pristine" true 9>&-
fi
fresh=$(mktemp -d "$pristine.run-XXXXXX")
trap 'rm -rf "$fresh"' EXIT
flock -s 9
cp -a "$pristine/." "$fresh/"
exec 9>&-

# Wine names files in the Unix locale's character set, and in the C locale a
# folder named with accented letters cannot be made at all. Windows' code
# page stays 1252 in either.
"$repo/tools/wine-session.sh" "$fresh" env LC_ALL=C.UTF-8 "$@"
