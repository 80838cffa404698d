# CTest names of the GoogleTest programs. Every name starts with the prefix of its part
# (geodesy_text., etrf., ...), so that `ctest -R <prefix>` selects that part, and a
# parameterised case is named by its name generator alone. Without NO_PRETTY_VALUES, CMake
# keeps GoogleTest's printout of the parameter ("# GetParam() = ...": spaces, and for a
# struct its raw bytes with addresses, different on every run) in every case name that is
# not a bare index. scripts/check-test-names.sh guards the result.
#   discover_gtests(<target> <prefix> [LABELS label...] [ENVIRONMENT NAME=value...]
#                   [PROPERTIES name value...] [more gtest_discover_tests arguments])
# LABELS, ENVIRONMENT and PROPERTIES go to every case found, lists kept whole
# (gtest_discover_tests itself keeps only the first item of a list); the cases of the
# Windows build are labelled "windows", the others "linux". The values are taken literally
# (Windows paths with backslashes too).
function(discover_gtests target prefix)
  cmake_parse_arguments(PARSE_ARGV 2 CASES "" "" "LABELS;ENVIRONMENT;PROPERTIES")
  if(WIN32)
    list(APPEND CASES_LABELS windows)
  else()
    list(APPEND CASES_LABELS linux)
  endif()
  gtest_discover_tests(${target} TEST_PREFIX "${prefix}." NO_PRETTY_VALUES
                       DISCOVERY_TIMEOUT 120 TEST_LIST ${target}_TESTS
                       ${CASES_UNPARSED_ARGUMENTS})
  # Read by CTest after the cases are found (the include files run in order).
  string(JOIN ";" labels ${CASES_LABELS})
  set(properties "LABELS [==[${labels}]==]")
  if(CASES_ENVIRONMENT)
    string(JOIN ";" environment ${CASES_ENVIRONMENT})
    string(APPEND properties " ENVIRONMENT [==[${environment}]==]")
  endif()
  while(CASES_PROPERTIES)
    list(POP_FRONT CASES_PROPERTIES name value)
    string(APPEND properties " ${name} [==[${value}]==]")
  endwhile()
  set(file "${CMAKE_CURRENT_BINARY_DIR}/${target}_case_properties.cmake")
  file(WRITE "${file}"
       "foreach(test IN LISTS ${target}_TESTS)\n"
       "  set_tests_properties(\"\${test}\" PROPERTIES ${properties})\n"
       "endforeach()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${file}")
endfunction()
