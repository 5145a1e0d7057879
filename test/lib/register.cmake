# What the registration of every folder of test/ shares: the facts of the system the programs are
# built for, the expected files, and one way to register a check script.
#
# Reads: WIN32, CMAKE_CROSSCOMPILING_EMULATOR, MSVC and CMAKE_CXX_SIMULATE_ID; the compiler and
# its flags.
# Gives:
#   agenda_line_end          LF, or CRLF where the programs' text streams end lines with CR LF
#   agenda_aborted           what execute_process gives for a process ended by abort()
#   agenda_full_device       a device that refuses every write, or none
#   agenda_terminate_names   ON where the C++ runtime names an uncaught exception
#   agenda_expected(FILE TEXT), agenda_check(NAME SCRIPT ARGS...)
#   agenda_standard_library(VAR)  the standard library the build is on
#   agenda_cores(VAR)        how many cores the build may use
#   agenda_builds_after_experiments(TEST)   TEST builds in the build folder after the experiments
include(${CMAKE_CURRENT_LIST_DIR}/skip.cmake)

if(WIN32)
    set(agenda_line_end CRLF)
    set(agenda_aborted 3)
    # Windows has no device that refuses every write, but Wine hands a Windows program the
    # descriptor it was given, /dev/full included, as its standard output.
    if(CMAKE_CROSSCOMPILING_EMULATOR)
        set(agenda_full_device /dev/full)
    else()
        set(agenda_full_device none)
    endif()
else()
    set(agenda_line_end LF)
    set(agenda_aborted "Subprocess aborted")
    set(agenda_full_device /dev/full)
endif()
# libstdc++'s and libc++'s terminate handlers name the uncaught exception; MSVC's says nothing.
if(MSVC OR CMAKE_CXX_SIMULATE_ID STREQUAL "MSVC")
    set(agenda_terminate_names OFF)
else()
    set(agenda_terminate_names ON)
endif()

# agenda_expected(FILE TEXT): FILE, in test/ of the build, holds TEXT with the line ends of the
# system the programs are built for, whose text streams may end lines with CR LF.
function(agenda_expected file text)
    if(agenda_line_end STREQUAL "CRLF")
        string(REPLACE "\n" "\r\n" text "${text}")
    endif()
    file(WRITE "${CMAKE_CURRENT_BINARY_DIR}/${file}" "${text}")
endfunction()

# agenda_check(NAME SCRIPT ARGS...): the test NAME, one run of the check script SCRIPT, beside the
# file that registers it, with the settings ARGS (-DSETTING=VALUE...), and TEST=NAME, which names
# the files it keeps. A script that cannot run here skips (test/lib/skip.cmake), and the test is
# then skipped. A setting whose value is a list, such as a launcher with its options, stays one
# argument.
function(agenda_check name script)
    set(settings "")
    if(ARGC GREATER 2)
        math(EXPR last "${ARGC} - 1")
        foreach(i RANGE 2 ${last})
            string(REPLACE ";" "\\;" setting "${ARGV${i}}")
            list(APPEND settings "${setting}")
        endforeach()
    endif()
    add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -DTEST=${name} ${settings}
                                  -P ${CMAKE_CURRENT_LIST_DIR}/${script})
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "${agenda_skip_pattern}")
endfunction()

# agenda_standard_library(VAR): VAR is the standard library the build is on, libstdc++, libc++ or
# other, as the macros of its headers say. Asked of the preprocessor alone, with the build's own
# flags (-stdlib=libc++ among them), which is quicker than a test compile and prints nothing.
function(agenda_standard_library var)
    set(probe "${CMAKE_CURRENT_BINARY_DIR}/standard_library.cpp")
    file(WRITE "${probe}" "#include <cstddef>\n")
    separate_arguments(flags NATIVE_COMMAND "${CMAKE_CXX_FLAGS}")
    if(CMAKE_OSX_SYSROOT)
        list(APPEND flags -isysroot "${CMAKE_OSX_SYSROOT}")
    endif()
    execute_process(COMMAND "${CMAKE_CXX_COMPILER}" ${flags} -E -dM "${probe}"
                    OUTPUT_VARIABLE macros ERROR_QUIET)
    if(macros MATCHES "#define _LIBCPP_VERSION ")
        set(${var} libc++ PARENT_SCOPE)
    elseif(macros MATCHES "#define __GLIBCXX__ ")
        set(${var} libstdc++ PARENT_SCOPE)
    else()
        set(${var} other PARENT_SCOPE)
    endif()
endfunction()

# agenda_cores(VAR): VAR is how many cores the build may use: where there is nproc, the cores that
# a container or an affinity mask leaves it, which CMake's count, of the machine's, does not see.
function(agenda_cores var)
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    execute_process(COMMAND nproc OUTPUT_VARIABLE usable OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE result ERROR_QUIET)
    if(result STREQUAL "0" AND usable MATCHES "^[1-9][0-9]*$" AND usable LESS cores)
        set(cores ${usable})
    endif()
    set(${var} ${cores} PARENT_SCOPE)
endfunction()

# agenda_builds_after_experiments(TEST): TEST builds in the build folder once the experiments are
# built (the fixture experiments). Only one build at a time may use the folder, so such tests run
# one after another, and the end of a run waits for them while the other tests are short. ctest
# starts them before the rest (COST; after a run, its own timings order the tests), and counts each
# as three processors (PROCESSORS): at the test command's --parallel 4 it runs at most one other
# test beside one, which on two cores leaves the build a core of its own.
function(agenda_builds_after_experiments test)
    set_tests_properties(${test} PROPERTIES FIXTURES_REQUIRED experiments RESOURCE_LOCK build-folder
                                            COST 1000 PROCESSORS 3)
endfunction()
