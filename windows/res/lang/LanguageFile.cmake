# Builds the shipped language file "Linkdesk.txt" (UTF-16LE with a byte-order mark, CR LF) from
# the UTF-8 sources beside this file, one per language, so that translations diff as text.
# The file lands in PATHWISE_LANGUAGE_FILE; the app copies it beside the program.
set(PATHWISE_LANGUAGE_SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/english.txt
    ${CMAKE_CURRENT_LIST_DIR}/chinese_t.txt
    ${CMAKE_CURRENT_LIST_DIR}/chinese_s.txt
    ${CMAKE_CURRENT_LIST_DIR}/french.txt
    ${CMAKE_CURRENT_LIST_DIR}/german.txt
    ${CMAKE_CURRENT_LIST_DIR}/italian.txt
    ${CMAKE_CURRENT_LIST_DIR}/spanish.txt
    ${CMAKE_CURRENT_LIST_DIR}/russian.txt
    ${CMAKE_CURRENT_LIST_DIR}/czech.txt
    ${CMAKE_CURRENT_LIST_DIR}/polish.txt
    ${CMAKE_CURRENT_LIST_DIR}/portuguese.txt
    ${CMAKE_CURRENT_LIST_DIR}/brazilian.txt
    ${CMAKE_CURRENT_LIST_DIR}/turkish.txt
    ${CMAKE_CURRENT_LIST_DIR}/thai.txt
    ${CMAKE_CURRENT_LIST_DIR}/greek.txt
    ${CMAKE_CURRENT_LIST_DIR}/hungarian.txt
    ${CMAKE_CURRENT_LIST_DIR}/malay.txt
    ${CMAKE_CURRENT_LIST_DIR}/romanian.txt
    ${CMAKE_CURRENT_LIST_DIR}/danish.txt
    ${CMAKE_CURRENT_LIST_DIR}/finnish.txt
    ${CMAKE_CURRENT_LIST_DIR}/norwegian.txt
    ${CMAKE_CURRENT_LIST_DIR}/swedish.txt
    ${CMAKE_CURRENT_LIST_DIR}/dutch.txt
    ${CMAKE_CURRENT_LIST_DIR}/korean.txt
    ${CMAKE_CURRENT_LIST_DIR}/japanese.txt
    ${CMAKE_CURRENT_LIST_DIR}/latvian.txt
    ${CMAKE_CURRENT_LIST_DIR}/lithuanian.txt
    ${CMAKE_CURRENT_LIST_DIR}/bulgarian.txt
    ${CMAKE_CURRENT_LIST_DIR}/estonian.txt
    ${CMAKE_CURRENT_LIST_DIR}/indonesian.txt
    ${CMAKE_CURRENT_LIST_DIR}/slovakian.txt
    ${CMAKE_CURRENT_LIST_DIR}/ukrainian.txt
)
set(PATHWISE_LANGUAGE_FILE ${CMAKE_BINARY_DIR}/Linkdesk.txt CACHE INTERNAL "")
find_program(ICONV_EXECUTABLE iconv REQUIRED)

add_custom_command(
    OUTPUT ${PATHWISE_LANGUAGE_FILE}
    COMMAND ${CMAKE_COMMAND} -DICONV=${ICONV_EXECUTABLE} -DOUTPUT=${PATHWISE_LANGUAGE_FILE}
            "-DSOURCES=${PATHWISE_LANGUAGE_SOURCES}"
            -P ${CMAKE_CURRENT_LIST_DIR}/MakeLanguageFile.cmake
    DEPENDS ${PATHWISE_LANGUAGE_SOURCES} ${CMAKE_CURRENT_LIST_DIR}/MakeLanguageFile.cmake
    COMMENT "Building Linkdesk.txt"
    VERBATIM)
add_custom_target(language_file ALL DEPENDS ${PATHWISE_LANGUAGE_FILE})

# Reports, per section of the built file, keys missing and keys unknown.
if(NOT CMAKE_CROSSCOMPILING)
    add_executable(language-file-check ${CMAKE_CURRENT_LIST_DIR}/LanguageFileCheck.cpp)
    target_link_libraries(language-file-check PRIVATE ui)
    # Lists, per section, the captions that grow most against English.
    add_executable(language-widths ${CMAKE_CURRENT_LIST_DIR}/LanguageWidths.cpp)
    target_link_libraries(language-widths PRIVATE ui)
endif()
