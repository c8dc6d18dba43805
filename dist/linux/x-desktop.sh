# shellcheck shell=bash
# Questions about the X display in $DISPLAY, sourced by the scripts that
# prepare Wine for it (the monetrix command, wine-prefix.sh) or start one
# (tools/private-display.sh).

# A window manager runs: the root window names its check window, and that
# window names itself. A manager that has ended leaves the root's property
# behind, naming a window that is gone.
has_window_manager() {
  local said check
  said=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
  [[ $said =~ window\ id\ \#\ (0x[0-9a-f]+) ]] || return 1
  check=${BASH_REMATCH[1]}
  said=$(xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
  [[ $said == *"window id # $check" ]]
}
