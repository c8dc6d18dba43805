# How the code that ships in Monetrix.exe is compiled on Windows. The tests
# link the same libraries, so they test this code as it ships.
#   -Os: the program is small rather than fast; nothing in it is busy.
#   A section per function and per datum: the program's link collects the
#   ones nothing refers to.
function(monetrix_product_code target)
  if(WIN32)
    target_compile_options(${target} PRIVATE -Os -ffunction-sections -fdata-sections)
  endif()
endfunction()
