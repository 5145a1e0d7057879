# Holds the docs' text to what the project is: a block marked wrongly, and the commands that CI
# must run. One check per run of this script:
#
#   cmake -DTEST=<name> -DCHECK=<check> -DWHERE=<doc:line> [...] -P check.cmake
#
#   problem        fails, saying what the file PROBLEM says is wrong with the docs at WHERE
#   commands       CI, the script that CI runs, read as text: every value of an option
#                  --docs "NAME;NAME..." of its stages' declarations names commands the docs show,
#                  and together they name every command of the file COMMANDS, one name a line
include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)

require(TEST CHECK WHERE)

if(CHECK STREQUAL "problem")
    file(READ "${PROBLEM}" problem)
    message(FATAL_ERROR "${WHERE}: ${problem}")

elseif(CHECK STREQUAL "commands")
    require(CI COMMANDS)
    file(READ "${CI}" ci)
    # A value never holds a double quote. Its ";" stands for another character while the options
    # are a list, lest each be cut at them.
    string(ASCII 1 semicolon)
    string(REPLACE ";" "${semicolon}" ci "${ci}")
    # A comment's line declares nothing, whatever it quotes.
    string(REGEX REPLACE "(^|\n)[ \t]*#[^\n]*" "\\1" ci "${ci}")
    string(REGEX MATCHALL "--docs +\"[^\"]*\"" options "${ci}")
    set(declared "")
    foreach(option IN LISTS options)
        string(REGEX REPLACE "^--docs +\"([^\"]*)\"$" "\\1" value "${option}")
        string(REPLACE "${semicolon}" ";" value "${value}")
        list(APPEND declared ${value})
    endforeach()
    file(STRINGS "${COMMANDS}" names)
    foreach(name IN LISTS names)
        if(NOT name IN_LIST declared)
            fail("the docs show the command \"${name}\" (<!-- command: ${name} -->), which no "
                 "stage of ${CI} declares with --docs")
        endif()
    endforeach()
    foreach(name IN LISTS declared)
        if(NOT name IN_LIST names)
            fail("${CI} declares, with --docs, the command \"${name}\", which the docs do not show")
        endif()
    endforeach()
    report("the docs' commands")

else()
    message(FATAL_ERROR "unknown check \"${CHECK}\"")
endif()
