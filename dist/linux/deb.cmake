# CPack's DEB generator: monetrix_<version>_all.deb from the component
# "linux". The program is a 32-bit Windows exe and needs Wine's 32-bit part,
# whatever the machine; Wine's fonts give the dialogs Windows' metrics, and
# the monetrix command asks the X display with x11-utils' tools.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_LINUX_PACKAGE_NAME monetrix)
set(CPACK_DEBIAN_LINUX_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE all)
set(CPACK_DEBIAN_PACKAGE_SECTION otherosfs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "wine, wine32:i386, fonts-wine, x11-utils")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://www.veltrano.example/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Below the summary line; CPack indents it.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Monetrix converts amounts between euros and pesetas at a rate you store.\n"
  "It sits in the desktop's notification area as a coin: a left click shows\n"
  "the converter, a right click its menu. It is a Windows program with a\n"
  "Spanish interface, run under Wine in a prefix of its own.")
