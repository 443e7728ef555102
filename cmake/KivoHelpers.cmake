# kivo_add_library(name LIBS ... [SUBDIRS sub...])
# One library per source folder: every .cpp and .h of the folder and of its
# sub-folders given in SUBDIRS is part of it, so adding a file needs no CMake
# edit. Sub-folders only group files: each is on the include path like the
# folder itself, so a header is included by its bare name wherever it lives.
function(kivo_add_library name)
    cmake_parse_arguments(ARG "" "" "LIBS;SUBDIRS" ${ARGN})
    set(globs ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
    foreach(sub ${ARG_SUBDIRS})
        list(APPEND globs ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.h)
        list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${sub})
    endforeach()
    file(GLOB sources CONFIGURE_DEPENDS ${globs})
    if(NOT sources)
        message(FATAL_ERROR "${name}: no sources in ${CMAKE_CURRENT_SOURCE_DIR}")
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${dirs})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
endfunction()

# kivo_add_test(name DIR dir LIBS ... [GUI] [WIDGETS])
# One test program per test folder. A GUI program needs an X server (GL needs
# one): it is listed only when the tests run, never at build time, each of its
# processes starts its own X and sound servers, and Qt's test events go
# through the window system as a user's do. The others run on the offscreen platform.
function(kivo_add_test name)
    cmake_parse_arguments(ARG "GUI;WIDGETS" "DIR" "LIBS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
    if(NOT sources)
        message(FATAL_ERROR "${name}: no test sources in ${ARG_DIR}")
    endif()
    add_executable(${name} ${sources} ${CMAKE_SOURCE_DIR}/tests/common/test_main.cpp)
    if(ARG_WIDGETS)
        target_compile_definitions(${name} PRIVATE KIVO_TEST_WIDGETS)
        target_link_libraries(${name} PRIVATE Qt6::Widgets)
    endif()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
        KIVO_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
        KIVO_BIN_DIR="${KIVO_BIN_DIR}"
        KIVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    if(ARG_GUI)
        # Mouse events of QTest travel through the window system, so a press
        # reaches the widget a user's press would reach (grabs, popups, focus).
        target_compile_definitions(${name} PRIVATE QTEST_QPA_MOUSE_HANDLING)
        target_link_libraries(${name} PRIVATE Qt6::Test)
        set(platform xcb)
        # Each test process gets an X server and a sound server of its own
        # (the script says why):
        # discovery and every test run through it.
        set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
            "bash;${CMAKE_SOURCE_DIR}/tests/own-session.sh")
    else()
        set(platform offscreen)
    endif()
    gtest_discover_tests(${name}
        DISCOVERY_MODE PRE_TEST
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=${platform}"
        DISCOVERY_TIMEOUT 60)
endfunction()
