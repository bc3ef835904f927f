# Writes the ctest file that runs each test of the test program in a process
# of its own, after every link of the program: cmake -D PROGRAM=... -D
# FOLDER=... -D REPORTS=... -D OUT=... -P ctest_tests.cmake. PROGRAM is the
# test program, FOLDER the folder it runs in, REPORTS the folder where each
# process writes googletest's report of its test, OUT the file written.
#
# Each test passes only when its process ends with exit status 0: no line it
# prints makes it a skip. (CMake's own discovery counts a process that
# printed googletest's skip line as skipped whatever its exit status, so a
# fault at the exit of a skipped test, or a failed suite set-up, would pass.)
# tools/test.sh reads a test's skip from its report.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
                WORKING_DIRECTORY "${FOLDER}" TIMEOUT 60
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}): ${errors}")
endif()
# No test name holds a semicolon; a parameter's value, shown after "  #",
# may, and is dropped.
string(REPLACE ";" "," listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suite "")
set(script "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "  #.*" "" line "${line}")
  if(line STREQUAL "" OR line MATCHES "^Running main\\(\\) from ")
  elseif(line MATCHES "^([^ ]+\\.)$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(suite AND line MATCHES "^  ([^ ]+)$")
    set(name "${suite}${CMAKE_MATCH_1}")
    string(APPEND script
      "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${name}]==]"
      " [==[--gtest_output=xml:${REPORTS}/${name}.xml]==])\n"
      "set_tests_properties([==[${name}]==] PROPERTIES"
      " WORKING_DIRECTORY [==[${FOLDER}]==] TIMEOUT 600 LABELS wimbolt_tests)\n")
  else()
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests gave a line that is no test: ${line}")
  endif()
endforeach()
file(WRITE "${OUT}" "${script}")
