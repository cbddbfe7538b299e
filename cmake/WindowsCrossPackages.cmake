# Packages for the mingw-w64 build. Debian ships GoogleTest as sources and nlohmann-json as
# headers; both are platform-neutral, so the Windows build takes them from the build machine.

set(VANTOR_GTEST_SOURCES /usr/src/googletest CACHE PATH "GoogleTest sources for the cross build")
if(VANTOR_BUILD_TESTS)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
    add_subdirectory(${VANTOR_GTEST_SOURCES} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# nlohmann-json: a config file that points at the build machine's headers alone, so no other
# host include folder leaks into the Windows build.
set(vantor_json_root ${PROJECT_BINARY_DIR}/cross-packages/nlohmann_json)
file(MAKE_DIRECTORY ${vantor_json_root}/include)
file(CREATE_LINK /usr/include/nlohmann ${vantor_json_root}/include/nlohmann SYMBOLIC)
file(WRITE ${vantor_json_root}/nlohmann_jsonConfig.cmake
     "if(NOT TARGET nlohmann_json::nlohmann_json)\n"
     "  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)\n"
     "  set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${vantor_json_root}/include)\n"
     "endif()\n")
set(nlohmann_json_DIR ${vantor_json_root} CACHE PATH "" FORCE)
