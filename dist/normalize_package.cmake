# Run by CPack right after it makes a package (CPACK_POST_BUILD_SCRIPTS, set
# in per_generator.cmake), before the checksums: CPACK_MONETRIX_NORMALIZER, a
# Python script, rewrites in place what the generator took from the machine
# or the person packing rather than from the source.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND python3 "${CPACK_MONETRIX_NORMALIZER}" "${package}"
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
