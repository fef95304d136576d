# One test executable per source folder: every *.cpp in DIR (with RECURSE also
# those of its sub-folders), linked with the shared test main and the libraries
# that follow, its tests discovered by CTest. "LOCK name" lets no two tests
# holding that lock run at once (tests that need a lot of memory). A test whose
# libraries link no Qt Widgets gets the test main without widgets, so it cannot
# come to need them unnoticed. The files of a program compile in batches of
# eight as one unit (most of a test file's cost is parsing the same headers);
# NO_UNITY keeps a program on one unit per file.
find_package(GTest REQUIRED)

# Registers the tests of TARGET with CTest one suite to a process: a test
# program's start (its libraries, the engine's tables, the platform) cost as
# much as many of its tests, and paid once a test it made up a fifth of the
# suite's time. The list is taken from the program after each link.
# PROPERTIES: property/value pairs every suite gets.
function(quorvel_discover_suites TARGET)
  cmake_parse_arguments(PARSE_ARGV 1 _suites "" "" "PROPERTIES")
  set(_tests_file "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_suites.cmake")
  add_custom_command(TARGET ${TARGET} POST_BUILD
    BYPRODUCTS "${_tests_file}"
    COMMAND "${CMAKE_COMMAND}"
      -D "TEST_TARGET=${TARGET}"
      -D "TEST_EXECUTABLE=$<TARGET_FILE:${TARGET}>"
      -D "TEST_WORKING_DIR=${CMAKE_CURRENT_BINARY_DIR}"
      -D "TEST_PROPERTIES=${_suites_PROPERTIES}"
      -D "CTEST_FILE=${_tests_file}"
      -P "${PROJECT_SOURCE_DIR}/cmake/QuorvelSuitesScript.cmake"
    VERBATIM)
  set(_include_file "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_suites_include.cmake")
  file(WRITE "${_include_file}"
    "if(EXISTS \"${_tests_file}\")\n"
    "  include(\"${_tests_file}\")\n"
    "else()\n"
    "  add_test(${TARGET}_NOT_BUILT ${TARGET}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include_file}")
endfunction()

function(quorvel_test NAME DIR)
  cmake_parse_arguments(PARSE_ARGV 2 _test "RECURSE;NO_UNITY" "LOCK" "")
  if(_test_RECURSE)
    file(GLOB_RECURSE _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/*.cpp)
  else()
    file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/*.cpp)
  endif()
  # A folder whose tests have not arrived yet makes no executable.
  if(NOT _sources)
    return()
  endif()
  add_executable(${NAME} ${_sources})
  set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  set(_main quorvel_test_main_core)
  foreach(_library IN LISTS _test_UNPARSED_ARGUMENTS)
    if(TARGET ${_library})
      quorvel_widgets_chain(${_library} _chain)
      if(_chain)
        set(_main quorvel_test_main)
      endif()
    endif()
  endforeach()
  target_link_libraries(${NAME} PRIVATE ${_main} ${_test_UNPARSED_ARGUMENTS})
  if(_main STREQUAL "quorvel_test_main")
    target_precompile_headers(${NAME} REUSE_FROM quorvel_test_pch_widgets)
  else()
    target_precompile_headers(${NAME} REUSE_FROM quorvel_test_pch_core)
  endif()
  target_compile_options(${NAME} PRIVATE ${QUORVEL_NO_DEBUG_INFO})
  if(NOT _test_NO_UNITY)
    set_target_properties(${NAME} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
  set(_properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(_test_LOCK)
    list(APPEND _properties RESOURCE_LOCK ${_test_LOCK})
  endif()
  quorvel_discover_suites(${NAME} PROPERTIES ${_properties})
endfunction()

# The compile options of a program built under SANITIZER (address or undefined).
function(quorvel_sanitizer_options TARGET SANITIZER)
  if(SANITIZER STREQUAL "undefined")
    target_compile_options(${TARGET} PRIVATE -fsanitize=undefined -fno-sanitize-recover=undefined)
  else()
    target_compile_options(${TARGET} PRIVATE -fsanitize=${SANITIZER} -fno-omit-frame-pointer)
  endif()
endfunction()

# A test file run once more with the drivers it names compiled in again under
# a sanitizer (address or undefined), so that a read outside a table or an
# index out of range fails the run instead of passing by luck.
function(quorvel_sanitized_test NAME SANITIZER TEST_SOURCE)
  list(TRANSFORM ARGN PREPEND ${PROJECT_SOURCE_DIR}/ OUTPUT_VARIABLE _drivers)
  # The program links its sanitized copies in place of the library's: each
  # such file stays a unit of its own in the engine, so that no batch brings
  # its symbols in a second time.
  set_source_files_properties(${_drivers} TARGET_DIRECTORY engine PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  add_executable(${NAME} ${TEST_SOURCE} ${_drivers})
  set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  quorvel_sanitizer_options(${NAME} ${SANITIZER})
  # The test file takes the test headers precompiled under the same
  # sanitizer; the drivers keep their own few includes.
  set_source_files_properties(${_drivers} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  target_precompile_headers(${NAME} REUSE_FROM quorvel_test_pch_${SANITIZER})
  target_compile_options(${NAME} PRIVATE ${QUORVEL_NO_DEBUG_INFO})
  target_link_options(${NAME} PRIVATE -fsanitize=${SANITIZER})
  target_link_libraries(${NAME} PRIVATE quorvel_test_main_core engine)
  quorvel_discover_suites(${NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
