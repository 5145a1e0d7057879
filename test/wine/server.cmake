# Starts or stops the Wine server of one Wine prefix, for the tests that run Windows programs:
#
#   cmake -DACTION=start|stop -DPREFIX=<folder> -DWINESERVER=<path> -DWINE=<command;args>
#         -P server.cmake
#
# start makes the prefix if it is new (which takes Wine some seconds, once) and leaves its server
# and helper processes running, with no output of the test's open, so that each Windows program
# is over when it ends. stop ends them.
cmake_minimum_required(VERSION 3.20)

if(NOT WINESERVER)
    message(FATAL_ERROR "The Windows programs run under Wine here, but wineserver is not "
                        "installed (Debian: apt-get install wine).")
endif()
set(ENV{WINEPREFIX} "${PREFIX}")
set(ENV{WINEDEBUG} "-all")
# Files, not pipes: processes that outlive this script must hold none of its output open.
set(away INPUT_FILE /dev/null OUTPUT_FILE /dev/null ERROR_FILE /dev/null)

if(ACTION STREQUAL "start")
    file(MAKE_DIRECTORY "${PREFIX}")
    # A server this prefix already has answers for it; a second one would only fail to start.
    execute_process(COMMAND "${WINESERVER}" --persistent ${away})
    execute_process(COMMAND ${WINE} cmd /c exit ${away} RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "Wine could not run a program in ${PREFIX}: ${failed}")
    endif()
elseif(ACTION STREQUAL "stop")
    execute_process(COMMAND "${WINESERVER}" --kill ${away})
else()
    message(FATAL_ERROR "unknown action \"${ACTION}\"")
endif()
