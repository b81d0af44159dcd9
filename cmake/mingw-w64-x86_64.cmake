# Cross-builds for 64-bit Windows with Debian's mingw-w64 toolchain (the posix thread model,
# which gives the C++ library its threads and clocks).
#
# The Windows libraries the game links live in prefixes of their own (see scripts/windows-libs);
# GT_WINDOWS_LIBS in the environment lists them, separated by colons. Every search looks only
# there and in the toolchain's own root, never in the Linux system's /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GT_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GT_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GT_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${GT_MINGW}-windres)
set(CMAKE_AR ${GT_MINGW}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${GT_MINGW}-gcc-ranlib-posix CACHE FILEPATH "")

set(CMAKE_FIND_ROOT_PATH /usr/${GT_MINGW})
if(DEFINED ENV{GT_WINDOWS_LIBS})
  string(REPLACE ":" ";" GT_WINDOWS_LIB_PREFIXES "$ENV{GT_WINDOWS_LIBS}")
  list(APPEND CMAKE_FIND_ROOT_PATH ${GT_WINDOWS_LIB_PREFIXES})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
