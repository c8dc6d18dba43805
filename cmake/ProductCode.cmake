# The code that ships in Monetrix.exe, and how it is compiled on Windows.
#
# The lean rules. The program throws and catches nothing: it is built without
# exceptions and unwind tables, and an exhausted heap ends it at once
# (platform/checked_allocation.h). So nothing in it may bring back the C++
# runtime's exception support (its unwinder, its terminate handler with a name
# demangler, and winpthreads under the posix thread model): no pure virtual
# functions (their stub calls the terminate handler), no library facility that
# throws, no thread-safe statics (there is one thread). And no printf family,
# which brings MinGW's own printf: USER32's wsprintfA formats what little
# needs it. Each would cost from 12 KB (printf) to over 100 KB (exceptions)
# against the size limit (dist/size_limit_kib).
#
# The flags: -Os, as the program is small rather than fast; a section per
# function and per datum, for the program's link to collect what nothing
# refers to. Run-time type information stays: test programs derive from the
# layer's classes with it, and it costs 3 KB. The tests link the same
# libraries, so they test this code as it ships.

# Declares a target of shipped code: a library (STATIC or OBJECT) or, with
# WIN32, the program itself; the remaining arguments are its sources.
function(monetrix_shipped name kind)
  if(kind STREQUAL "WIN32")
    add_executable(${name} WIN32 ${ARGN})
  else()
    add_library(${name} ${kind} ${ARGN})
  endif()
  if(WIN32)
    target_compile_options(${name} PRIVATE -Os -ffunction-sections -fdata-sections
      -fno-exceptions -fno-asynchronous-unwind-tables -fno-threadsafe-statics)
  endif()
endfunction()
