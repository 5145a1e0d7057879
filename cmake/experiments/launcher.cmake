# The compiler launcher of the docs' compile errors, each the target experiment_NAME:
#
#   cmake -P cmake/experiments/launcher.cmake -- COMPILER ARGS... -o OBJECT ...
#
# runs the compile and keeps its status and what the compiler says in OBJECT.compile, for the
# compile error's check (test/docs/compile_check.cmake) to read. A learner's build of the target
# shows what the compiler says and fails with it. With AGENDA_COMPILE_ERRORS_GO_ON set in the
# environment, as the test Build.experiments sets it, the launcher succeeds whatever the compile
# did, so that every compile error is compiled side by side in one build that goes on.
#
# Reads: its arguments, and the environment. Gives: OBJECT.compile; OBJECT only where the compile
# succeeded, so that each build of a compile error compiles it again.
cmake_minimum_required(VERSION 3.20...4.3)

set(command "")
set(object "")
set(depfile "")
set(after "")
set(started OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE 1 ${last})
    set(argument "${CMAKE_ARGV${i}}")
    if(started)
        list(APPEND command "${argument}")
        if(after STREQUAL "-o")
            set(object "${argument}")
        elseif(after STREQUAL "-MF")
            set(depfile "${argument}")
        endif()
        set(after "${argument}")
    elseif(argument STREQUAL "--")
        set(started ON)
    endif()
endforeach()
if(object STREQUAL "")
    message(FATAL_ERROR "usage: cmake -P launcher.cmake -- COMPILER ARGS... -o OBJECT ...")
endif()
file(REMOVE "${object}" "${object}.compile")
execute_process(COMMAND ${command} RESULT_VARIABLE result OUTPUT_VARIABLE said
                ERROR_VARIABLE said)
file(WRITE "${object}.compile" "${result}\n${said}")
if(result EQUAL 0)
    return()
endif()
# A failed compile leaves the build tool the list of headers that it reads after a compile, empty,
# and no object.
if(NOT depfile STREQUAL "" AND NOT EXISTS "${depfile}")
    file(WRITE "${depfile}" "${object}:\n")
endif()
if(DEFINED ENV{AGENDA_COMPILE_ERRORS_GO_ON})
    return()
endif()
message(NOTICE "${said}")
if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
    cmake_language(EXIT 1)
endif()
message(FATAL_ERROR "${object} is not made: the compile failed, as the lesson says it does")
