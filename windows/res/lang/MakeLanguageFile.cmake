# cmake -DICONV=... -DOUTPUT=... -DSOURCES=a;b;... -P MakeLanguageFile.cmake
string(ASCII 239 187 191 byte_order_mark)
set(text "${byte_order_mark}")
foreach(source IN LISTS SOURCES)
    file(READ ${source} content)
    string(REPLACE "\r\n" "\n" content "${content}")
    string(REPLACE "\n" "\r\n" content "${content}")
    string(APPEND text "${content}")
endforeach()
file(WRITE ${OUTPUT}.utf8 "${text}")
execute_process(
    COMMAND ${ICONV} -f UTF-8 -t UTF-16LE
    INPUT_FILE ${OUTPUT}.utf8
    OUTPUT_FILE ${OUTPUT}
    RESULT_VARIABLE converted)
file(REMOVE ${OUTPUT}.utf8)
if(NOT converted EQUAL 0)
    file(REMOVE ${OUTPUT})
    message(FATAL_ERROR "iconv could not convert the language sources")
endif()
