# Big-endian MIPS linked statically against musl (built by scripts/setup from Debian's source
# package), so that the router programs run on any MIPS Linux whatever its C library. There is
# no C++ library here: only the router programs build (C-style C++, no exceptions, no RTTI).
include(${CMAKE_CURRENT_LIST_DIR}/mips-linux-gnu.cmake)

execute_process(COMMAND ${CMAKE_CURRENT_LIST_DIR}/../../scripts/musl-mips-prefix
                OUTPUT_VARIABLE ROUTER_MUSL OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT EXISTS ${ROUTER_MUSL}/lib/libc.a)
    message(FATAL_ERROR "no musl for MIPS in ${ROUTER_MUSL}: run scripts/setup")
endif()
foreach(file include crtbeginT.o crtend.o libgcc.a)
    execute_process(COMMAND mips-linux-gnu-gcc -print-file-name=${file}
                    OUTPUT_VARIABLE gcc_${file} OUTPUT_STRIP_TRAILING_WHITESPACE)
endforeach()

set(includes "-nostdinc -isystem ${ROUTER_MUSL}/include -isystem ${gcc_include}")
set(CMAKE_C_FLAGS_INIT "${includes}")
set(CMAKE_CXX_FLAGS_INIT "${includes} -nostdinc++")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-mips)
foreach(lang C CXX)
    set(CMAKE_${lang}_LINK_EXECUTABLE
        "<CMAKE_${lang}_COMPILER> <FLAGS> <CMAKE_${lang}_LINK_FLAGS> <LINK_FLAGS> -static -nostdlib \
${ROUTER_MUSL}/lib/crt1.o ${ROUTER_MUSL}/lib/crti.o ${gcc_crtbeginT.o} <OBJECTS> -o <TARGET> \
<LINK_LIBRARIES> -L${ROUTER_MUSL}/lib -Wl,--start-group -lc ${gcc_libgcc.a} -Wl,--end-group \
${gcc_crtend.o} ${ROUTER_MUSL}/lib/crtn.o")
endforeach()
