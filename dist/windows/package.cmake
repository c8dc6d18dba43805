# The Windows setup, Monetrix-<version>-setup.exe: NSIS driven by CPack, with
# a setup script of our own (NSIS.template.in, beside this file). CPack's own
# script installs for every user of the machine, asks for administrator
# rights and knows nothing of a program that may be running; ours installs
# for the person running it and closes Monetrix first. CPack fills in the
# files to install and to remove, from the component "windows"
# (CMakeLists.txt beside this file).
list(APPEND CPACK_GENERATOR NSIS)
set(CPACK_MONETRIX_COMPONENT_NSIS windows)
set(CPACK_MONETRIX_FILE_NAME_NSIS "Monetrix-${monetrix_version}-setup")
list(APPEND CPACK_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")
# The script is UTF-8, as are the texts CPack puts into it.
set(CPACK_NSIS_EXECUTABLE_PRE_ARGUMENTS "-INPUTCHARSET UTF8")
set(CPACK_MONETRIX_ICON "${PROJECT_SOURCE_DIR}/res/monetrix.ico")
# Beside the first and last pages; drawn by tools/pixelart.
set(CPACK_MONETRIX_SIDE_PICTURE "${CMAKE_CURRENT_LIST_DIR}/side.bmp")
set(CPACK_MONETRIX_COPYRIGHT "Copyright © ${monetrix_year} ${monetrix_maker}")
