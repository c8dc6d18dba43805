# shellcheck shell=bash
# Where Monetrix keeps a person's things, by the XDG base directory rules.
# Sourced by the monetrix command and by tools/run.sh, so that both find the
# same data folder.

# The folder named by an XDG variable, or its default under $HOME: a
# relative path counts as unset.
#   xdg_folder VALUE DEFAULT-UNDER-HOME
xdg_folder() {
  case "$1" in
    /*) printf '%s\n' "$1" ;;
    *) printf '%s\n' "$HOME/$2" ;;
  esac
}

# The rate file valor.vq and the Wine prefix.
monetrix_data_folder() {
  printf '%s\n' "$(xdg_folder "${XDG_DATA_HOME:-}" .local/share)/monetrix"
}

# The log of the monetrix command.
monetrix_state_folder() {
  printf '%s\n' "$(xdg_folder "${XDG_STATE_HOME:-}" .local/state)/monetrix"
}

# The login entry that --autostart writes.
monetrix_login_entry() {
  printf '%s\n' "$(xdg_folder "${XDG_CONFIG_HOME:-}" .config)/autostart/monetrix.desktop"
}
