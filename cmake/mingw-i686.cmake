# Cross-compiles for 32-bit Windows with Debian's MinGW-w64; -static keeps the
# C++ library inside. The shipped image uses the win32 thread model, which has
# the library lock with the system's own primitives: the posix model would
# link winpthread (some 30 KB) into it. The program starts its threads through
# Win32 itself; GCC 12 offers std::thread and std::mutex only under the posix
# model, which the 32-bit test drivers (GoogleTest) need: they are built with
# -DMINGW_THREAD_MODEL=posix in a tree of their own.
set(MINGW_THREAD_MODEL win32 CACHE STRING "The MinGW-w64 thread model: win32 for the product, posix for test drivers")
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-${MINGW_THREAD_MODEL})
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-${MINGW_THREAD_MODEL})
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_ASM_COMPILER i686-w64-mingw32-gcc-${MINGW_THREAD_MODEL})
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
