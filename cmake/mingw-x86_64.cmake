# Cross-compiles the same sources for 64-bit Windows. Machines that cannot
# run 32-bit programs test the product through 64-bit builds: one made with
# the shipped image's settings (the win32 thread model, as cmake/mingw-i686.cmake
# explains), and a test tree, whose GoogleTest programs need the posix model
# (-DMINGW_THREAD_MODEL=posix; see scripts/build.sh).
set(MINGW_THREAD_MODEL win32 CACHE STRING "The MinGW-w64 thread model: win32 for the product, posix for test drivers")
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-${MINGW_THREAD_MODEL})
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-${MINGW_THREAD_MODEL})
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_ASM_COMPILER x86_64-w64-mingw32-gcc-${MINGW_THREAD_MODEL})
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
