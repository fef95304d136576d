# Run after a test program is linked: lists its tests and writes one CTest
# entry per test suite (all of a suite's tests in one process), named
# "<program>/<suite>". Inputs: TEST_EXECUTABLE, TEST_TARGET, TEST_WORKING_DIR,
# TEST_PROPERTIES (a list of property/value pairs), CTEST_FILE.
execute_process(
  COMMAND "${TEST_EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${TEST_WORKING_DIR}"
  TIMEOUT 60
  OUTPUT_VARIABLE _output
  ERROR_VARIABLE _errors
  RESULT_VARIABLE _result)
if(NOT _result EQUAL 0)
  file(REMOVE "${CTEST_FILE}")
  message(FATAL_ERROR "${TEST_EXECUTABLE} --gtest_list_tests failed (${_result}):\n${_output}\n${_errors}")
endif()

# A suite line starts at column 0 and ends in "."; its tests are indented.
string(REPLACE ";" "\\;" _output "${_output}")
string(REPLACE "\n" ";" _lines "${_output}")
set(_suites "")
set(_suite "")
foreach(_line IN LISTS _lines)
  if(_line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(_suite "${CMAKE_MATCH_1}")
    list(APPEND _suites "${_suite}")
    set(_count_${_suite} 0)
  elseif(_suite AND _line MATCHES "^  ([^ #]+)")
    # Disabled tests do not run, so they do not count.
    if(NOT CMAKE_MATCH_1 MATCHES "^DISABLED_" AND NOT _suite MATCHES "^DISABLED_")
      math(EXPR _count_${_suite} "${_count_${_suite}} + 1")
    endif()
  endif()
endforeach()

set(_content "")
foreach(_suite IN LISTS _suites)
  if(_count_${_suite} EQUAL 0)
    continue()
  endif()
  set(_name "${TEST_TARGET}/${_suite}")
  string(APPEND _content
    "add_test([=[${_name}]=] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${_suite}.*]==])\n"
    "set_tests_properties([=[${_name}]=] PROPERTIES WORKING_DIRECTORY [==[${TEST_WORKING_DIR}]==]"
    " COST ${_count_${_suite}}")
  # Property/value pairs as quorvel_test hands them over.
  set(_pairs ${TEST_PROPERTIES})
  while(_pairs)
    list(POP_FRONT _pairs _property _value)
    string(APPEND _content " ${_property} [==[${_value}]==]")
  endwhile()
  string(APPEND _content ")\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${_content}")
