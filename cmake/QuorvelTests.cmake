# One test executable per source folder: every *.cpp in DIR (with RECURSE also
# those of its sub-folders), linked with the shared test main and the libraries
# that follow, its tests discovered by CTest. "LOCK name" lets no two tests
# holding that lock run at once (tests that need a lot of memory); "MAIN
# target" links another test main than the one with widgets.
find_package(GTest REQUIRED)
include(GoogleTest)

function(quorvel_test NAME DIR)
  cmake_parse_arguments(PARSE_ARGV 2 _test "RECURSE" "LOCK;MAIN" "")
  if(NOT _test_MAIN)
    set(_test_MAIN quorvel_test_main)
  endif()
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
  target_link_libraries(${NAME} PRIVATE ${_test_MAIN} ${_test_UNPARSED_ARGUMENTS})
  set(_properties ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(_test_LOCK)
    list(APPEND _properties RESOURCE_LOCK ${_test_LOCK})
  endif()
  gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60 PROPERTIES ${_properties})
endfunction()
