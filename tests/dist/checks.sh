# shellcheck shell=bash
# Sourced by the package's test scripts: named checks that all run, and one
# verdict at the end.

failures=0

# A description, then a command that must succeed.
check() {
  local what=$1; shift
  if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failures=$((failures + 1)); fi
}

# The script's status: every check passed.
all_passed() {
  [ "$failures" -eq 0 ]
}

# The package that cpack made after the build, or a word on how to make it.
require_package() {
  if [ ! -f "$1" ]; then
    echo "no $1: make it with cpack --preset packages" >&2
    exit 1
  fi
}
