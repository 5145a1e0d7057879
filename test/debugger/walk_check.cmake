# Runs the test of the tree walker on made-up trees, tree_walk_test.py, with no debugger:
#
#   cmake -DTEST=<name> -DTEST_SCRIPT=<tree_walk_test.py> -P walk_check.cmake
#
# Skipped where python3 is not installed, or does not run.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)

require(TEST TEST_SCRIPT)

find_program(PYTHON3_PATH python3)
if(NOT PYTHON3_PATH)
    skip("python3, which runs the tree walker's test, is not installed")
    return()
endif()
# Windows may offer a python3 that only points to its store and runs nothing (exit 9009): no
# Python, for this check, rather than a fault of the walker.
execute_process(COMMAND "${PYTHON3_PATH}" -c "import sys; sys.exit(0)" RESULT_VARIABLE runs
                OUTPUT_QUIET ERROR_QUIET)
if(NOT runs EQUAL 0)
    skip("${PYTHON3_PATH} does not run Python here (${runs}), and the tree walker's test needs it")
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
