# shellcheck shell=bash
# Questions about the X display in $DISPLAY, sourced by the scripts that
# prepare Wine for it (wine-prefix.sh) or start one (tools/private-display.sh).

# A window manager runs: it names its check window on the root window.
has_window_manager() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
