# The Debian package, monetrix_<version>_all.deb: CPack's DEB generator packs
# the component "linux" (this folder's CMakeLists) under /usr. The program is
# a 32-bit Windows exe, so it needs Wine's 32-bit part on any machine; Wine's
# fonts give its dialogs Windows' metrics, and the monetrix command asks the
# X display with x11-utils' tools and finds Monetrix's window with xdotool.
# Notifications of a start from the menu are welcome, not needed.
list(APPEND CPACK_GENERATOR DEB)
set(CPACK_MONETRIX_COMPONENT_DEB linux)
set(CPACK_MONETRIX_FILE_NAME_DEB "monetrix_${monetrix_version}_all")
set(CPACK_MONETRIX_NORMALIZER_DEB "${CMAKE_CURRENT_LIST_DIR}/deb_normalize.py")
# Debian's descriptions are in English.
set(CPACK_MONETRIX_SUMMARY_DEB "euro and peseta converter in the notification area")
set(CPACK_DEBIAN_PACKAGE_NAME monetrix)
set(CPACK_DEBIAN_PACKAGE_VERSION "${monetrix_version}")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PACKAGE_SECTION otherosfs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "wine, wine32:i386, fonts-wine, x11-utils, xdotool")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libnotify-bin")
# Debian wants an address here; the maker publishes only its portal.
string(REGEX REPLACE "^http://(www\\.)?([^/]+)/$" "\\2" maker_domain "${monetrix_portal}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${monetrix_maker} <monetrix@${maker_domain}>")
# Below the summary line; CPack indents it.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Monetrix converts amounts between euros and pesetas at a rate you store.\n"
  "It sits in the desktop's notification area as a coin: a left click shows\n"
  "the converter, a right click its menu. It is a Windows program with a\n"
  "Spanish interface, run under Wine in a prefix of its own.\n"
  ".\n"
  "On amd64, Wine's 32-bit part (wine32:i386) needs the i386 architecture:\n"
  "run dpkg --add-architecture i386, then apt update, before installing.")
