# Shared helpers for the project's targets: one place for warnings and sanitizers.

add_library(vantor_options INTERFACE)
target_compile_options(vantor_options INTERFACE
    $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic>
    $<$<AND:$<CXX_COMPILER_ID:GNU,Clang>,$<BOOL:${VANTOR_WERROR}>>:-Werror>
    $<$<CXX_COMPILER_ID:MSVC>:/W4 /utf-8>)
if(VANTOR_SANITIZE)
    target_compile_options(vantor_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                    -fno-sanitize-recover=undefined)
    target_link_options(vantor_options INTERFACE -fsanitize=address,undefined)
endif()
# Includes are written from the project root: "keyboard_layout_kit/keyboard_layout.h".
target_include_directories(vantor_options INTERFACE ${PROJECT_SOURCE_DIR} ${PROJECT_BINARY_DIR}/generated)

# vantor_library(NAME SOURCES ... DEPS ...): a static library of the engine.
function(vantor_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_link_libraries(${name} PUBLIC vantor_options ${ARG_DEPS})
endfunction()

# vantor_test(NAME SOURCES ... DEPS ... [LABELS ...] [ENVIRONMENT ...]): a GoogleTest program
# registered with CTest.
function(vantor_test name)
    if(NOT VANTOR_BUILD_TESTS)
        return()
    endif()
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS;ENVIRONMENT" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE vantor_options ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
    set(properties TIMEOUT 300)
    if(ARG_LABELS)
        list(APPEND properties LABELS "${ARG_LABELS}")
    endif()
    if(ARG_ENVIRONMENT)
        list(APPEND properties ENVIRONMENT "${ARG_ENVIRONMENT}")
    endif()
    if(CMAKE_CROSSCOMPILING)
        # One CTest entry per program: each start under the emulator (Wine) costs far more than
        # a test does, so the cases are not listed one by one.
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES TIMEOUT 90 LABELS "wine;${ARG_LABELS}")
        if(ARG_ENVIRONMENT)
            set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}")
        endif()
    else()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
    endif()
endfunction()

# Adds every subfolder of the current folder that has a CMakeLists.txt, in name order.
function(vantor_add_child_folders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child IN LISTS children)
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()

# The programs map the word data file from their own folder. In the build tree each folder that
# holds a program gets a link to the one generated file (a copy where links are not allowed), made
# at configure time so that parallel builds never race on it.
function(vantor_place_word_data)
    set(folders ${PROJECT_SOURCE_DIR})
    set(placed "")
    while(folders)
        list(POP_FRONT folders folder)
        get_property(children DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
        list(APPEND folders ${children})
        get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
        foreach(target IN LISTS targets)
            get_target_property(type ${target} TYPE)
            if(NOT type STREQUAL "EXECUTABLE")
                continue()
            endif()
            get_target_property(out ${target} RUNTIME_OUTPUT_DIRECTORY)
            if(NOT out)
                get_target_property(out ${target} BINARY_DIR)
            endif()
            if(NOT out IN_LIST placed)
                list(APPEND placed ${out})
                file(MAKE_DIRECTORY ${out})
                file(CREATE_LINK ${VANTOR_WORD_DATA} ${out}/vantor-words.dat SYMBOLIC COPY_ON_ERROR)
            endif()
        endforeach()
    endwhile()
endfunction()
