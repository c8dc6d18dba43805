# Checks that the program stays small: at most LIMIT bytes.
#   cmake -DPROGRAM=Monetrix.exe -DLIMIT=<bytes> -P check_size.cmake
cmake_minimum_required(VERSION 3.25)

file(SIZE "${PROGRAM}" size)
if(size GREATER LIMIT)
  message(SEND_ERROR "${PROGRAM} is ${size} bytes, more than ${LIMIT}")
else()
  message(STATUS "${PROGRAM}: ${size} bytes of at most ${LIMIT}")
endif()
