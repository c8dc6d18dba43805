# Checks that the program loads on Windows XP SP3 and later: its header says
# OS and subsystem 5.1, and it imports nothing that MinGW-w64's headers
# declare only for a later Windows. Every imported name is referenced from a
# probe compiled twice, for XP and for Windows 10; a name that only the second
# compile knows is newer than XP. Names that neither knows (the C runtime's
# start-up entries) carry no version in the headers and are listed as such.
#   cmake -DOBJDUMP=... -DCC=<mingw gcc> -DPROGRAM=Monetrix.exe -DWORK=<dir> -P check_windows_xp.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${OBJDUMP}" -p "${PROGRAM}"
  OUTPUT_VARIABLE headers RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "objdump cannot read ${PROGRAM}")
endif()

foreach(field MajorOSystemVersion MinorOSystemVersion MajorSubsystemVersion MinorSubsystemVersion)
  string(REGEX MATCH "${field}[ \t]+([0-9]+)" found "${headers}")
  set(${field} "${CMAKE_MATCH_1}")
endforeach()
if(NOT "${MajorOSystemVersion}.${MinorOSystemVersion}" STREQUAL "5.1"
   OR NOT "${MajorSubsystemVersion}.${MinorSubsystemVersion}" STREQUAL "5.1")
  message(SEND_ERROR "the header says OS ${MajorOSystemVersion}.${MinorOSystemVersion}, "
    "subsystem ${MajorSubsystemVersion}.${MinorSubsystemVersion}, not 5.1 (Windows XP)")
endif()

# Import lines: a tab, the hint-name entry's address, a tab, the hint, the name.
string(REGEX MATCHALL "\n\t[0-9a-f]+\t +[0-9]+ +[A-Za-z0-9_@]+" lines "${headers}")
set(names)
foreach(line IN LISTS lines)
  string(REGEX REPLACE ".* " "" name "${line}")
  list(APPEND names "${name}")
endforeach()
list(REMOVE_DUPLICATES names)
list(LENGTH names count)
if(count LESS 10)
  message(FATAL_ERROR "found only ${count} imported names in ${PROGRAM}")
endif()

set(probe "${WORK}/imports_probe.c")
set(source "#include <windows.h>\n#include <shellapi.h>\n")
foreach(header stdio stdlib string float signal locale wchar errno setjmp io process)
  string(APPEND source "#include <${header}.h>\n")
endforeach()
string(APPEND source "void probe(void) {\n")
foreach(name IN LISTS names)
  string(APPEND source "    (void)${name};\n")
endforeach()
string(APPEND source "}\n")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${probe}" "${source}")

# The names a compile for this Windows version does not know.
function(unknown_names version result)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C
                          "${CC}" -fsyntax-only -fmax-errors=0 -w
                          "-D_WIN32_WINNT=${version}" "-DWINVER=${version}" "${probe}"
    ERROR_VARIABLE errors OUTPUT_QUIET)
  string(REPLACE ";" "," errors "${errors}") # one list item per line below
  # Any other error means the probe says nothing.
  string(REGEX MATCHALL "error: [^\n]*" all_errors "${errors}")
  foreach(error IN LISTS all_errors)
    if(NOT error MATCHES "^error: '[A-Za-z0-9_@]+' undeclared")
      message(FATAL_ERROR "the probe does not compile for ${version}:\n${errors}")
    endif()
  endforeach()
  string(REGEX MATCHALL "'[A-Za-z0-9_@]+' undeclared" undeclared "${errors}")
  set(unknown)
  foreach(entry IN LISTS undeclared)
    string(REGEX REPLACE "'([^']+)'.*" "\\1" name "${entry}")
    list(APPEND unknown "${name}")
  endforeach()
  list(REMOVE_DUPLICATES unknown)
  set(${result} "${unknown}" PARENT_SCOPE)
endfunction()

unknown_names(0x0501 unknown_to_xp)
unknown_names(0x0A00 unknown_to_10)
set(newer "${unknown_to_xp}")
if(unknown_to_10)
  list(REMOVE_ITEM newer ${unknown_to_10})
endif()

list(LENGTH unknown_to_10 unversioned)
message(STATUS "${count} imported names; ${unversioned} carry no version in the headers: ${unknown_to_10}")
foreach(name IN LISTS newer)
  message(SEND_ERROR "${PROGRAM} imports ${name}, which the headers declare only after Windows XP")
endforeach()
