# How the code that ships in Monetrix.exe is compiled on Windows. The tests
# link the same libraries, so they test this code as it ships.
#   -Os: the program is small rather than fast; nothing in it is busy.
#   A section per function and per datum: the program's link collects the
#   ones nothing refers to.
#   No exceptions, no unwind tables: the code throws and catches nothing, and
#   with them the C++ runtime's exception support comes along (its unwinder,
#   its terminate handler with a name demangler, and winpthreads under the
#   posix thread model). Unwind table entries would also keep every function
#   alive through the collector.
#   Statics without thread-safe guards: the program has one thread, and the
#   runtime's guard brings exceptions and winpthreads again.
#   Run-time type information stays: test programs derive from the layer's
#   classes with it, and it costs 3 KB.
function(monetrix_product_code target)
  if(WIN32)
    target_compile_options(${target} PRIVATE -Os -ffunction-sections -fdata-sections
      -fno-exceptions -fno-asynchronous-unwind-tables -fno-threadsafe-statics)
  endif()
endfunction()
