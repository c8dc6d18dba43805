# CPack reads this once for each generator it runs. Each generator packs only
# its own install component, under its own file name:
#   CPACK_MONETRIX_COMPONENT_<generator>  the component
#   CPACK_MONETRIX_FILE_NAME_<generator>  the package's name, without extension
#   CPACK_MONETRIX_SUMMARY_<generator>    its one-line summary, if not the common one
#   CPACK_MONETRIX_NORMALIZER_<generator> a script that sets right in the package
#                                         what the packing machine put there
#                                         (owners, umask, file system), if any
set(component "${CPACK_MONETRIX_COMPONENT_${CPACK_GENERATOR}}")
if(NOT component)
  message(FATAL_ERROR "no install component for the ${CPACK_GENERATOR} package")
endif()
set(CPACK_INSTALL_CMAKE_PROJECTS "${CPACK_MONETRIX_BUILD_DIR};Monetrix;${component};/")
if(DEFINED "CPACK_MONETRIX_FILE_NAME_${CPACK_GENERATOR}")
  set(CPACK_PACKAGE_FILE_NAME "${CPACK_MONETRIX_FILE_NAME_${CPACK_GENERATOR}}")
endif()
if(DEFINED "CPACK_MONETRIX_SUMMARY_${CPACK_GENERATOR}")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CPACK_MONETRIX_SUMMARY_${CPACK_GENERATOR}}")
endif()
if(DEFINED "CPACK_MONETRIX_NORMALIZER_${CPACK_GENERATOR}")
  set(CPACK_MONETRIX_NORMALIZER "${CPACK_MONETRIX_NORMALIZER_${CPACK_GENERATOR}}")
  # First, so that SHA256SUMS counts the package as it ships.
  list(PREPEND CPACK_POST_BUILD_SCRIPTS "${CPACK_MONETRIX_SOURCE_DIR}/normalize_package.cmake")
endif()
# The zip holds the files at its root, as the setup installs them.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()

# The release date for every time a generator writes, as configure-time
# settings do not reach CPack's environment by themselves. CMake's archive
# writer, under the zip and the .deb's tars, then gives each file that date
# for its modification, access and change times; the DEB generator uses it
# for the ar members and its control files as well.
set(ENV{SOURCE_DATE_EPOCH} "${CPACK_MONETRIX_SOURCE_DATE_EPOCH}")
# A zip's MS-DOS times are local times, written in the packing machine's
# time zone.
set(ENV{TZ} UTC)
