# shellcheck shell=bash
# Sourced by the scripts that wait for a program to get ready.

# Polls a command every 50 ms until it succeeds, for up to $wait_seconds
# (default 10) seconds; fails if it never does.
wait_for() {
  for _ in $(seq $((${wait_seconds:-10} * 20))); do
    "$@" && return 0
    sleep 0.05
  done
  return 1
}
