# PathwiseSetup.exe for this Windows build (x64 or x86), made with NSIS from the shipped files.
# windows/app: include(${PROJECT_SOURCE_DIR}/windows/res/installer/Installer.cmake) and call
# pathwise_add_installer(Pathwise).
set(PATHWISE_INSTALLER_DIR ${CMAKE_CURRENT_LIST_DIR})

function(pathwise_add_installer app)
    find_program(MAKENSIS makensis)
    if(NOT MAKENSIS)
        message(WARNING "makensis not found: PathwiseSetup.exe is not built (scripts/setup installs nsis)")
        return()
    endif()
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "64")
        set(arch x64)
    else()
        set(arch x86)
    endif()
    set(setup ${CMAKE_BINARY_DIR}/PathwiseSetup.exe)
    set(script ${PATHWISE_INSTALLER_DIR}/Pathwise.nsi)
    add_custom_command(OUTPUT ${setup}
        COMMAND ${MAKENSIS} -V2 -DARCH=${arch} -DVERSION=${PROJECT_VERSION}.0
                -DSTAGE=$<TARGET_FILE_DIR:${app}> -DREADME=${PATHWISE_INSTALLER_DIR}/Readme.txt
                -DICON=${PROJECT_SOURCE_DIR}/windows/res/app/Pathwise.ico -DOUTFILE=${setup}
                ${script}
        DEPENDS ${app} norvanew32n ${script} ${PATHWISE_INSTALLER_DIR}/Languages.nsh
                ${PATHWISE_INSTALLER_DIR}/Readme.txt ${PATHWISE_LANGUAGE_FILE}
        COMMENT "Making PathwiseSetup.exe (${arch})"
        VERBATIM)
    add_custom_target(installer ALL DEPENDS ${setup})
endfunction()
