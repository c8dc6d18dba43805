# CPack runs this after each package it makes (CPACK_POST_BUILD_SCRIPTS),
# while the new package is still in CPack's staging folder. It writes
# SHA256SUMS beside the downloads, one "<sha256>  <name>" line for each of
# CPACK_MONETRIX_DOWNLOADS that exists: the new package's sum from staging,
# the others' from the files there. After the last package the file lists
# every download as it now is.
set(lines "")
foreach(name IN LISTS CPACK_MONETRIX_DOWNLOADS)
  set(download "${CPACK_PACKAGE_DIRECTORY}/${name}")
  foreach(made IN LISTS CPACK_PACKAGE_FILES)
    get_filename_component(made_name "${made}" NAME)
    if(made_name STREQUAL name)
      set(download "${made}")
    endif()
  endforeach()
  if(EXISTS "${download}")
    file(SHA256 "${download}" sum)
    string(APPEND lines "${sum}  ${name}\n")
  endif()
endforeach()
file(WRITE "${CPACK_PACKAGE_DIRECTORY}/SHA256SUMS" "${lines}")
