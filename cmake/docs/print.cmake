# Prints one block of the docs, for CI and for anyone at a terminal:
#
#   cmake -P cmake/docs/print.cmake command NAME   the command after <!-- command: NAME -->
#   cmake -P cmake/docs/print.cmake output NAME    what program NAME writes
#   cmake -P cmake/docs/print.cmake commands       the name of every command, one a line
#
# Reads: the docs, through cmake/docs/docs.cmake. Gives: the block's text on standard output, as
# the doc has it; a block the docs do not show stops with an error.
cmake_minimum_required(VERSION 3.20...4.3)

include(${CMAKE_CURRENT_LIST_DIR}/docs.cmake)
agenda_docs_load()

set(found "")
if(CMAKE_ARGC EQUAL 4 AND CMAKE_ARGV3 STREQUAL "commands")
    agenda_docs_list(commands commands)
    set(names "")
    foreach(id IN LISTS commands)
        agenda_docs_get(name ${id} command)
        string(APPEND names "${name}\n")
    endforeach()
    execute_process(COMMAND "${CMAKE_COMMAND}" -E echo_append "${names}")
    return()
elseif(CMAKE_ARGC EQUAL 5 AND CMAKE_ARGV3 STREQUAL "command")
    agenda_docs_command(found "${CMAKE_ARGV4}")
elseif(CMAKE_ARGC EQUAL 5 AND CMAKE_ARGV3 STREQUAL "output")
    agenda_docs_program(found "${CMAKE_ARGV4}" output)
else()
    message(FATAL_ERROR "usage: cmake -P cmake/docs/print.cmake command|output NAME, or commands")
endif()
if(found STREQUAL "")
    message(FATAL_ERROR "The docs show no ${CMAKE_ARGV3} block of ${CMAKE_ARGV4}.")
endif()
agenda_docs_get(text ${found} text)
execute_process(COMMAND "${CMAKE_COMMAND}" -E echo_append "${text}")
