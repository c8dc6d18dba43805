# shellcheck shell=bash
# Sourced by the scripts that wait for a program to get ready.

# Polls a command every $wait_every_ms milliseconds (default 50) until it
# succeeds, for up to $wait_seconds (default 10) seconds; fails if it never
# does.
wait_for() {
  local every_ms=${wait_every_ms:-50} pause
  printf -v pause '%d.%03d' $((every_ms / 1000)) $((every_ms % 1000))
  for _ in $(seq $((${wait_seconds:-10} * 1000 / every_ms))); do
    "$@" && return 0
    sleep "$pause"
  done
  return 1
}
