# libFuzzer targets, shared by every part of the project. With PATHWISE_FUZZ (the asan preset:
# clang with the address and undefined behaviour sanitizers) all of the project's code also gets
# libFuzzer's coverage, and each target registered here joins the `fuzzers` target (the fuzz
# build preset) and the list that scripts/fuzz runs: build/asan/fuzzers.tsv, one line per target:
# name, program, seed corpus. The test programs of the same build run as usual.
option(PATHWISE_FUZZ "Build the libFuzzer targets (clang and the address sanitizer: the asan preset)" OFF)

if(PATHWISE_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT PATHWISE_SANITIZE STREQUAL "address")
        message(FATAL_ERROR "PATHWISE_FUZZ needs clang and PATHWISE_SANITIZE=address: use the asan preset")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
    add_custom_target(fuzzers)
endif()

# pathwise_add_fuzzer(<name> SOURCES <file>... [LIBS <library>...] CORPUS <dir>)
# The sources define LLVMFuzzerTestOneInput; the corpus folder holds the checked-in seeds.
# Without PATHWISE_FUZZ the call only checks its arguments.
function(pathwise_add_fuzzer name)
    cmake_parse_arguments(PARSE_ARGV 1 FUZZ "" "CORPUS" "SOURCES;LIBS")
    if(NOT FUZZ_SOURCES OR NOT FUZZ_CORPUS OR FUZZ_UNPARSED_ARGUMENTS)
        message(FATAL_ERROR "pathwise_add_fuzzer(${name} SOURCES ... [LIBS ...] CORPUS <dir>)")
    endif()
    get_filename_component(corpus "${FUZZ_CORPUS}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    if(NOT IS_DIRECTORY "${corpus}")
        message(FATAL_ERROR "fuzzer ${name}: no seed corpus folder ${corpus}")
    endif()
    if(NOT PATHWISE_FUZZ)
        return()
    endif()
    add_executable(${name} ${FUZZ_SOURCES})
    target_link_libraries(${name} PRIVATE ${FUZZ_LIBS})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    add_dependencies(fuzzers ${name})
    set_property(GLOBAL APPEND PROPERTY PATHWISE_FUZZERS "${name}\t$<TARGET_FILE:${name}>\t${corpus}")
endfunction()

# Written once every folder has registered its targets.
function(pathwise_write_fuzzer_list)
    get_property(entries GLOBAL PROPERTY PATHWISE_FUZZERS)
    list(JOIN entries "\n" text)
    file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/fuzzers.tsv" CONTENT "${text}\n")
endfunction()
if(PATHWISE_FUZZ)
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL pathwise_write_fuzzer_list)
endif()
