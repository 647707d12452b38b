# Registers the tests of a GoogleTest executable with CTest, one CTest test per test suite: the
# cases of a suite run in one process, which they would otherwise start (and, for a window test,
# load the whole window) once each. A process costs far more than most cases. CTest still runs the
# suites in parallel, and each case still reports its own result in the group's output.
#
# GROUP_REGEXES splits the suites whose cases are too many or too slow for one process: the cases
# whose full names match one of these regular expressions (each with two captures) and agree in
# both captures form one group, named "<first>*<second>", which is its gtest filter.
#
# Run after each build of the executable:
#   cmake -D EXECUTABLE=<path> -D CTEST_FILE=<path> -D WORKING_DIRECTORY=<dir>
#         -D "GROUP_REGEXES=<regex>;..." -D "ENVIRONMENT=<VAR=value>" -P GroupedGTests.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND "${EXECUTABLE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  OUTPUT_VARIABLE listing RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Could not list the tests of ${EXECUTABLE} (${result}):\n${listing}")
endif()

string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" listing "${listing}")
set(groups "")
set(cases 0)
foreach(line IN LISTS listing)
  if(line MATCHES "^[^ ].*\\.( *#.*)?$")
    string(REGEX REPLACE "\\.( *#.*)?$" "" suite "${line}")
  elseif(line MATCHES "^  [^ ]")
    string(STRIP "${line}" test)
    string(REGEX REPLACE " +#.*" "" test "${test}")
    set(name "${suite}.${test}")
    set(group "${suite}.*")
    foreach(regex IN LISTS GROUP_REGEXES)
      if(name MATCHES "${regex}")
        string(REGEX REPLACE "${regex}" "\\1*\\2" group "${name}")
        break()
      endif()
    endforeach()
    if(NOT group IN_LIST groups)
      list(APPEND groups "${group}")
    endif()
    math(EXPR cases "${cases} + 1")
  endif()
endforeach()

set(script "# ${cases} test cases of ${EXECUTABLE} in the groups below.\n")
foreach(group IN LISTS groups)
  string(APPEND script "add_test([==[${group}]==] [==[${EXECUTABLE}]==] "
                       "[==[--gtest_filter=${group}]==] --gtest_also_run_disabled_tests)\n"
                       "set_tests_properties([==[${group}]==] PROPERTIES "
                       "WORKING_DIRECTORY [==[${WORKING_DIRECTORY}]==] "
                       "ENVIRONMENT [==[${ENVIRONMENT}]==])\n")
endforeach()
file(WRITE "${CTEST_FILE}" "${script}")
