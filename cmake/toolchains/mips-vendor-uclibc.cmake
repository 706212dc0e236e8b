# A router vendor's own toolchain (big-endian MIPS, uClibc) instead of Debian's cross compiler
# and musl: the router programs then link against the router's own C library. Builds the
# router programs only:
#   cmake -S . -B build/vendor -G Ninja -DBUILD_TESTING=OFF \
#     -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mips-vendor-uclibc.cmake \
#     -DROUTER_VENDOR_PREFIX=/opt/vendor/bin/mips-linux-uclibc- [-DROUTER_VENDOR_SYSROOT=DIR] \
#     [-DROUTER_VENDOR_LIBS=ON]
# ROUTER_VENDOR_PREFIX is the compilers' path without "gcc"/"g++"; ROUTER_VENDOR_LIBS links the
# router's own settings store and shared libraries, found in the sysroot.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ROUTER_VENDOR_PREFIX ROUTER_VENDOR_SYSROOT)
if(NOT ROUTER_VENDOR_PREFIX)
    message(FATAL_ERROR "set ROUTER_VENDOR_PREFIX to the vendor compilers' prefix")
endif()

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR mips)
set(CMAKE_C_COMPILER ${ROUTER_VENDOR_PREFIX}gcc)
set(CMAKE_CXX_COMPILER ${ROUTER_VENDOR_PREFIX}g++)
if(ROUTER_VENDOR_SYSROOT)
    set(CMAKE_SYSROOT ${ROUTER_VENDOR_SYSROOT})
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The vendor's C library is what the router runs: no musl build beside it.
set(ROUTER_STATIC_MUSL OFF CACHE BOOL "" FORCE)
