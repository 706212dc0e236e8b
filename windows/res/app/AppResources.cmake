# Gives an executable the application's resources: icon, manifest and version information.
# windows/app: include(${PROJECT_SOURCE_DIR}/windows/res/app/AppResources.cmake) and call
# pathwise_add_app_resources(Pathwise).
set(PATHWISE_APP_RESOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})

function(pathwise_add_app_resources target)
    set(rc ${PATHWISE_APP_RESOURCE_DIR}/Pathwise.rc)
    target_sources(${target} PRIVATE ${rc})
    set_property(SOURCE ${rc} APPEND PROPERTY COMPILE_DEFINITIONS
        PATHWISE_VERSION_MAJOR=${PROJECT_VERSION_MAJOR}
        PATHWISE_VERSION_MINOR=${PROJECT_VERSION_MINOR}
        PATHWISE_VERSION_PATCH=${PROJECT_VERSION_PATCH})
    set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS
        ${PATHWISE_APP_RESOURCE_DIR}/Pathwise.ico
        ${PATHWISE_APP_RESOURCE_DIR}/Pathwise.manifest
        ${PATHWISE_APP_RESOURCE_DIR}/PictureIds.h)
    file(GLOB pictures ${PATHWISE_APP_RESOURCE_DIR}/survey/*.ico)
    set_property(SOURCE ${rc} APPEND PROPERTY OBJECT_DEPENDS ${pictures})
endfunction()
