# Run by CPack before makensis (CPACK_PRE_BUILD_SCRIPTS): every file staged
# for the setup gets the release date as its modification time.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
execute_process(
  COMMAND touch --no-create -d "@$ENV{SOURCE_DATE_EPOCH}" ${staged}
  COMMAND_ERROR_IS_FATAL ANY)
