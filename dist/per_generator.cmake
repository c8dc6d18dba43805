# CPack reads this once for each generator it runs. Each generator packs only
# its own install component, under its own file name:
#   CPACK_MONETRIX_COMPONENT_<generator>  the component
#   CPACK_MONETRIX_FILE_NAME_<generator>  the package's name, without extension
#   CPACK_MONETRIX_SUMMARY_<generator>    its one-line summary, if not the common one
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
# The zip holds the files at its root, as the setup installs them.
if(CPACK_GENERATOR STREQUAL "ZIP")
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
endif()
