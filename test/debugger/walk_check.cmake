# Runs the test of the tree walker on made-up trees, tree_walk_test.py, with no debugger:
#
#   cmake -DTEST=<name> -DTEST_SCRIPT=<tree_walk_test.py> -P walk_check.cmake
#
# Skipped where python3 is not installed.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)

require(TEST TEST_SCRIPT)

find_program(PYTHON3_PATH python3)
if(NOT PYTHON3_PATH)
    skip("python3, which runs the tree walker's test, is not installed")
    return()
endif()
# No compiled copy is left in the source tree.
set(ENV{PYTHONDONTWRITEBYTECODE} 1)
execute_process(COMMAND "${PYTHON3_PATH}" "${TEST_SCRIPT}" RESULT_VARIABLE result
                OUTPUT_VARIABLE said ERROR_VARIABLE said)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${TEST_SCRIPT} failed (${result}):\n${said}")
endif()
message("${said}")
