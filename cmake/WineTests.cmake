# Windows tests run under Wine, in a private prefix inside the build tree.
# tools/wine-session.sh prepares it (with dist/linux/wine-prefix.sh, the
# package's own prefix script) and warms it before CTest starts: a cold Wine
# start inside CTest leaves background services holding its output pipe
# open, and CTest then hangs.
set(MONETRIX_WINEPREFIX "${CMAKE_BINARY_DIR}/wineprefix" CACHE PATH "Wine prefix for the tests")

set(CMAKE_CROSSCOMPILING_EMULATOR
    env
    "WINEPREFIX=${MONETRIX_WINEPREFIX}"
    WINEARCH=win32
    WINEDEBUG=-all
    "WINEDLLOVERRIDES=mscoree,mshtml,winemenubuilder.exe=d"
    LC_ALL=C
    wine)

# GoogleTest from the system's sources, built with the MinGW toolchain.
set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest "${CMAKE_BINARY_DIR}/googletest" EXCLUDE_FROM_ALL)

# Adds a Windows GoogleTest executable whose cases CTest discovers under Wine:
# in the build's prefix, or through the EMULATOR command given. Every one
# links the shared test support (counters, timers, pump, scratch folders).
function(monetrix_windows_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES;PROPERTIES;EMULATOR" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES} monetrix_test_support GTest::gtest
    GTest::gtest_main)
  if(ARG_EMULATOR)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${ARG_EMULATOR}")
  endif()
  # Generous: an emulator may first have to make a prefix.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 120
    NO_PRETTY_VALUES
    WORKING_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}"
    PROPERTIES ${ARG_PROPERTIES})
endfunction()
