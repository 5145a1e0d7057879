# What the project's check scripts share: reports of what was expected beside what came, running
# a program with its output in files, and skip() (skip.cmake). Included by a script that has TEST
# set, which names the files, in the working directory, that keep what ran, and CHECK, which
# report() names.
#
# Gives: require(), describe(), fail(), expect(), expect_file(), expect_text(), report(), skip(),
# run_program(), and the files out_file, err_file and no_output (an empty one).
cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)

# require(SETTING...): each SETTING was given to the script (-DSETTING=...); a setting lost on the
# way must not turn a check into a pass or a skip.
function(require)
    get_filename_component(script "${CMAKE_SCRIPT_MODE_FILE}" NAME)
    foreach(setting IN LISTS ARGN)
        if("${${setting}}" STREQUAL "")
            message(FATAL_ERROR "${script} needs -D${setting}=...")
        endif()
    endforeach()
endfunction()

# describe(FILE VAR): FILE for a report: its size in bytes, how its lines end, and its lines, one
# to a line. Reading a file as text drops the CR of each CR LF, so its hex form tells the ends.
function(describe file var)
    file(SIZE "${file}" bytes)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "(..)" " \\1" hex "${hex}")
    string(REGEX MATCHALL " 0d 0a" crlf "${hex}")
    string(REGEX MATCHALL " 0a" lf "${hex}")
    list(LENGTH crlf crlf)
    list(LENGTH lf lf)
    math(EXPR lf "${lf} - ${crlf}")
    set(ends "")
    if(crlf)
        string(APPEND ends ", ${crlf} line(s) ending CR LF")
    endif()
    if(lf)
        string(APPEND ends ", ${lf} line(s) ending LF")
    endif()
    if(bytes AND NOT hex MATCHES " 0a$")
        string(APPEND ends ", and a last line with no end")
    endif()
    file(READ "${file}" text)
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\n" "\n      " text "${text}")
    set(${var} "(${bytes} bytes${ends})\n      ${text}" PARENT_SCOPE)
endfunction()

# Mismatches are gathered, each with what was expected beside what came, and reported together:
# fail(TEXT) adds one, as the expect functions do.
function(fail text)
    set_property(GLOBAL APPEND_STRING PROPERTY agenda_check_failures "\n${text}")
endfunction()
function(expect what actual wanted)
    if(NOT actual STREQUAL wanted)
        fail("${what}\n  expected ${wanted}\n  got      ${actual}")
    endif()
endfunction()
# expect_file(WHAT FILE WANTED): FILE holds exactly the bytes of the file WANTED. Compared by their
# hashes, byte for byte and in this process: a check runs a few of these, and a process each would
# cost more than the program under test.
function(expect_file what file wanted)
    file(SHA256 "${file}" got)
    file(SHA256 "${wanted}" expected)
    if(NOT got STREQUAL expected)
        describe("${wanted}" wanted)
        describe("${file}" actual)
        fail("${what}\n  expected ${wanted}\n  got      ${actual}")
    endif()
endfunction()
# expect_text(WHAT FILE PIECE YES|NO): FILE's text holds PIECE, or does not.
function(expect_text what file piece wanted)
    file(READ "${file}" text)
    string(FIND "${text}" "${piece}" at)
    if(wanted AND at EQUAL -1)
        set(should "should contain")
    elseif(NOT wanted AND NOT at EQUAL -1)
        set(should "should not contain")
    else()
        return()
    endif()
    describe("${file}" text)
    fail("${what} ${should} \"${piece}\", but came ${text}")
endfunction()
# report(WHAT): stops with every mismatch gathered, if any, saying which check of WHAT failed.
function(report what)
    get_property(failures GLOBAL PROPERTY agenda_check_failures)
    if(NOT "${failures}" STREQUAL "")
        message(FATAL_ERROR "${CHECK} check of ${what} failed:${failures}")
    endif()
endfunction()

# run_program(RESULT STDOUT COMMAND...): runs COMMAND with standard output to the file STDOUT and
# standard error to the file err_file; RESULT is how it ended. A test named after a place
# in the docs, README.md:LINE, keeps its files as README.md-LINE: Windows allows no ":" in a name.
string(REPLACE ":" "-" kept "${TEST}")
set(out_file "${CMAKE_CURRENT_BINARY_DIR}/${kept}.out")
set(err_file "${CMAKE_CURRENT_BINARY_DIR}/${kept}.err")
set(no_output "${CMAKE_CURRENT_BINARY_DIR}/${kept}.empty")
file(WRITE "${no_output}" "")
function(run_program result_var stdout)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_FILE "${stdout}"
                    ERROR_FILE "${err_file}")
    set(${result_var} "${result}" PARENT_SCOPE)
endfunction()
