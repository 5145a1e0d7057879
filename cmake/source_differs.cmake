# Says, in one line, that the program's source differs from the committed file, and how to put it
# back: the lessons' changes, and so the experiments and the docs' checks, expect it as it came.
# Run at the end of the experiments' build and of the tests:
#
#   cmake -DSOURCE=<src/agenda.cpp> -P cmake/source_differs.cmake
#
# Reads: SOURCE, and git, where git is installed and SOURCE is in a git checkout. Gives: the line,
# on standard output, or nothing; it never fails.
cmake_minimum_required(VERSION 3.20...4.3)

find_program(agenda_git git)
if(NOT agenda_git OR NOT EXISTS "${SOURCE}")
    return()
endif()
get_filename_component(folder "${SOURCE}" DIRECTORY)
get_filename_component(name "${SOURCE}" NAME)
# 0 for the same, 1 for a difference, and more for no git checkout or no such file in it.
execute_process(COMMAND "${agenda_git}" diff --quiet HEAD -- "${name}"
                WORKING_DIRECTORY "${folder}" RESULT_VARIABLE differs OUTPUT_QUIET ERROR_QUIET)
if(differs EQUAL 1)
    execute_process(COMMAND "${agenda_git}" ls-files --full-name -- "${name}"
                    WORKING_DIRECTORY "${folder}" OUTPUT_VARIABLE path
                    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    string(CONCAT line "${path} differs from the committed file, which the lessons' changes "
           "expect: put it back with git restore ${path}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo "${line}")
endif()
