find_package(PkgConfig REQUIRED)

# Makes a library of all sources in FOLDER. It stands on the folders named by ON, and keeps
# the pkg-config modules named by USES to itself.
function(add_folder name)
    cmake_parse_arguments(ARG "" "FOLDER" "ON;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_ON})
    if(ARG_USES)
        pkg_check_modules(${name}_uses REQUIRED QUIET IMPORTED_TARGET ${ARG_USES})
        target_link_libraries(${name} PRIVATE PkgConfig::${name}_uses)
    endif()
endfunction()

# Makes the program tests/NAME-tests of all tests in FOLDER. Each test runs in a process of its own. Tests of a higher
# COST start first, so that the longest do not begin last and leave the other cores idle.
function(add_folder_tests name)
    cmake_parse_arguments(ARG "" "FOLDER;COST" "ON" ${ARGN})
    if(NOT ARG_COST)
        set(ARG_COST 0)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARG_FOLDER}/*.cpp)
    add_executable(${name}-tests ${sources})
    target_link_libraries(${name}-tests PRIVATE ${ARG_ON} test-support GTest::gtest_main)
    set_target_properties(${name}-tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/tests)
    gtest_discover_tests(${name}-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES COST ${ARG_COST})
endfunction()
