# What the packages say about the program, read from the program itself, so
# that a setup or a package never states another maker or version:
#   monetrix_version  "1.0.0.1", the version block's FILEVERSION
#   monetrix_maker    the name after the year in its LegalCopyright
#   monetrix_year     that year
#   monetrix_portal   the maker's portal, as the link button opens it
set(rc "${PROJECT_SOURCE_DIR}/res/Monetrix.rc")
set(portal_header "${PROJECT_SOURCE_DIR}/res/portal.h")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${rc}" "${portal_header}")

file(READ "${rc}" rc_text)
if(NOT rc_text MATCHES "FILEVERSION ([0-9]+), *([0-9]+), *([0-9]+), *([0-9]+)")
  message(FATAL_ERROR "no FILEVERSION in ${rc}")
endif()
set(monetrix_version "${CMAKE_MATCH_1}.${CMAKE_MATCH_2}.${CMAKE_MATCH_3}.${CMAKE_MATCH_4}")
if(NOT monetrix_version VERSION_EQUAL PROJECT_VERSION)
  message(FATAL_ERROR "${rc} says version ${monetrix_version}, the project ${PROJECT_VERSION}")
endif()
# The block states it three more times, each shown somewhere by Windows.
string(REPLACE "." ", " rc_version "${monetrix_version}")
foreach(copy "PRODUCTVERSION ${rc_version}" "\"FileVersion\", \"${rc_version}\""
             "\"ProductVersion\", \"${rc_version}\"")
  string(FIND "${rc_text}" "${copy}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${rc}: the version block lacks ${copy}, as its FILEVERSION says")
  endif()
endforeach()

# The copyright sign is Windows-1252 there: only the year and the name are read.
if(NOT rc_text MATCHES "\"LegalCopyright\", \"Copyright [^ ]+ ([0-9]+) ([^\"]+)\"")
  message(FATAL_ERROR "no LegalCopyright with a year and a maker in ${rc}")
endif()
set(monetrix_year "${CMAKE_MATCH_1}")
set(monetrix_maker "${CMAKE_MATCH_2}")

file(STRINGS "${portal_header}" portal_host REGEX "define MONETRIX_PORTAL_HOST ")
if(NOT portal_host MATCHES "\"([^\"]+)\"")
  message(FATAL_ERROR "no MONETRIX_PORTAL_HOST in ${portal_header}")
endif()
set(monetrix_portal "http://${CMAKE_MATCH_1}/")
