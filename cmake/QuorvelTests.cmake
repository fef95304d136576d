# One test executable per source folder: every *.cpp in DIR (not recursive),
# linked with the shared test main and LIBS, its tests discovered by CTest.
find_package(GTest REQUIRED)
include(GoogleTest)

function(quorvel_test NAME DIR)
  file(GLOB _sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${DIR}/*.cpp)
  # A folder whose tests have not arrived yet makes no executable.
  if(NOT _sources)
    return()
  endif()
  add_executable(${NAME} ${_sources})
  set_target_properties(${NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  target_link_libraries(${NAME} PRIVATE quorvel_test_main ${ARGN})
  gtest_discover_tests(${NAME} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
