# shellcheck shell=bash
# Questions about the X display in $DISPLAY, sourced by the scripts that
# prepare Wine for it (wine-prefix.sh) or start one (tools/private-display.sh).

# A window manager runs: the root window names its check window, and that
# window names itself. A manager that has ended leaves the root's property
# behind, naming a window that is gone.
has_window_manager() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/^.*window id # //p')
  [ -n "$check" ] &&
    xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id # $check\$"
}
