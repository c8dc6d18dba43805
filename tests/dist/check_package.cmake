# Checks the distributable: the program needs no DLL beyond those every
# Windows has (no MinGW runtime DLLs), and the zip holds it and its readme.
#   cmake -DOBJDUMP=... -DPROGRAM=Monetrix.exe -DPACKAGE=Monetrix-1.0.zip -P check_package.cmake
cmake_minimum_required(VERSION 3.25)

set(windows_dlls
  advapi32.dll comctl32.dll comdlg32.dll gdi32.dll kernel32.dll msvcrt.dll ole32.dll
  oleaut32.dll shell32.dll shlwapi.dll user32.dll version.dll winmm.dll)

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}"
  OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "objdump cannot read ${PROGRAM}")
endif()
string(REGEX MATCHALL "DLL Name: [^\r\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "no imports found in ${PROGRAM}")
endif()
foreach(import IN LISTS imports)
  string(REGEX REPLACE "DLL Name: " "" dll "${import}")
  string(TOLOWER "${dll}" dll)
  if(NOT dll IN_LIST windows_dlls)
    message(SEND_ERROR "Monetrix.exe imports ${dll}, which Windows does not provide")
  endif()
endforeach()

execute_process(COMMAND "${CMAKE_COMMAND}" -E tar tf "${PACKAGE}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot list ${PACKAGE}")
endif()
string(REGEX MATCHALL "[^\r\n]+" entries "${listing}")
list(SORT entries)
if(NOT entries STREQUAL "LEEME.txt;Monetrix.exe")
  message(SEND_ERROR "the zip holds '${entries}', not Monetrix.exe and LEEME.txt")
endif()

# The zipped program is the one just built, not an older one.
set(unpacked "${PACKAGE}.check")
file(REMOVE_RECURSE "${unpacked}")
file(MAKE_DIRECTORY "${unpacked}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar xf "${PACKAGE}" WORKING_DIRECTORY "${unpacked}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${PROGRAM}" "${unpacked}/Monetrix.exe"
  RESULT_VARIABLE differs)
file(REMOVE_RECURSE "${unpacked}")
if(differs)
  message(SEND_ERROR "the zipped Monetrix.exe is not ${PROGRAM}")
endif()
