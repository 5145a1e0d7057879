# Holds the docs' text to what the project is: a block marked wrongly, and the commands that CI
# must run. One check per run of this script:
#
#   cmake -DTEST=<name> -DCHECK=<check> -DWHERE=<doc:line> [...] -P docs_check.cmake
#
#   problem        fails, saying what the file PROBLEM says is wrong with the docs at WHERE
#   commands       CI, the script that CI runs, names every command of the file COMMANDS, one name
#                  a line, in double quotes, as it names the commands it runs
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

require(TEST CHECK WHERE)

if(CHECK STREQUAL "problem")
    file(READ "${PROBLEM}" problem)
    message(FATAL_ERROR "${WHERE}: ${problem}")

elseif(CHECK STREQUAL "commands")
    file(READ "${CI}" ci)
    file(STRINGS "${COMMANDS}" names)
    foreach(name IN LISTS names)
        string(FIND "${ci}" "\"${name}\"" at)
        if(at EQUAL -1)
            string(APPEND failures "\n${CI} never runs the command \"${name}\"")
        endif()
    endforeach()
    report("the docs' commands")

else()
    message(FATAL_ERROR "unknown check \"${CHECK}\"")
endif()
