# The release's date, written once: in the top entry of the Debian changelog
# (linux/changelog), where Debian's tools read it. That entry must be of the
# version block's version (version_block.cmake, included first). Gives:
#   monetrix_source_date_epoch  the date in seconds since 1970 (UTC), for each
#                               tool that writes a time into what ships
#   monetrix_release_month      "December 2026", as the manual page dates it
set(changelog "${CMAKE_CURRENT_LIST_DIR}/linux/changelog")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${changelog}")

file(STRINGS "${changelog}" entry_heads REGEX "^monetrix \\(")
list(GET entry_heads 0 top_head)
if(NOT top_head MATCHES "^monetrix \\(([^)]+)\\)")
  message(FATAL_ERROR "no version in the top entry of ${changelog}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL monetrix_version)
  message(FATAL_ERROR
    "${changelog} is at version ${CMAKE_MATCH_1}, the version block at ${monetrix_version}")
endif()

file(STRINGS "${changelog}" entry_trailers REGEX "^ -- ")
list(GET entry_trailers 0 top_trailer)
if(NOT top_trailer MATCHES ">  (.+)$")
  message(FATAL_ERROR "no date in the top entry of ${changelog}")
endif()
set(release_date "${CMAKE_MATCH_1}")
# GNU date reads the changelog's RFC 5322 date, offset included.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C date -u -d "${release_date}" "+%s;%B %Y"
  OUTPUT_VARIABLE release_date_forms OUTPUT_STRIP_TRAILING_WHITESPACE
  RESULT_VARIABLE date_status)
if(NOT date_status EQUAL 0)
  message(FATAL_ERROR "${changelog}: \"${release_date}\" is not a date")
endif()
list(GET release_date_forms 0 monetrix_source_date_epoch)
list(GET release_date_forms 1 monetrix_release_month)
