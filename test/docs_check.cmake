# Holds the docs to what the project really does: every block they show is checked here, by the
# check its comment names (docs.cmake). One check per run of this script:
#
#   cmake -DTEST=<name> -DCHECK=<check> -DWHERE=<doc:line> [...] -P docs_check.cmake
#
#   problem        fails, saying what the file PROBLEM says is wrong with the block at WHERE
#   stale          fails: a change that makes the program NAME names a place in src/agenda.cpp that
#                  is gone, which the file GONE names
#   experiment     PROGRAM, run after LAUNCHER (the emulator, if any), writes exactly the file
#                  EXPECTED, nothing on standard error, and exits 0
#   compile-error  building TARGET in BUILD_DIR, configuration CONFIG, fails, with the compiler
#                  naming a line of SOURCE, the changed file, or of DOC, the doc whose blocks it
#                  holds
#   commands       CI, the script that CI runs, names every command of the file COMMANDS, one name
#                  a line, in double quotes, as it names the commands it runs
#
# What the debuggers show is checked by debugger_check.cmake.
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

foreach(setting TEST CHECK WHERE)
    if("${${setting}}" STREQUAL "")
        message(FATAL_ERROR "docs_check.cmake needs -D${setting}=...")
    endif()
endforeach()

if(CHECK STREQUAL "problem")
    file(READ "${PROBLEM}" problem)
    message(FATAL_ERROR "${WHERE}: ${problem}")

elseif(CHECK STREQUAL "stale")
    file(READ "${GONE}" gone)
    message(FATAL_ERROR
                "${WHERE}: the program ${NAME} is not built, because src/agenda.cpp no longer "
                "holds the text that ${gone} changes. Put src/agenda.cpp back (git restore "
                "src/agenda.cpp), or mend the change in the docs.")

elseif(CHECK STREQUAL "experiment")
    run_program("${out_file}" ${LAUNCHER} "${PROGRAM}")
    expect_file("standard output of ${PROGRAM}" "${out_file}" "${EXPECTED}")
    expect_file("standard error of ${PROGRAM}" "${err_file}" "${no_output}")
    expect("exit status of ${PROGRAM}" "${result}" 0)
    report("${WHERE}, what ${PROGRAM} writes")

elseif(CHECK STREQUAL "compile-error")
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}" --config "${CONFIG}"
        RESULT_VARIABLE result OUTPUT_VARIABLE shown ERROR_VARIABLE shown)
    if(result EQUAL 0)
        message(FATAL_ERROR "${WHERE}: the docs say this does not compile, but ${TARGET} was built")
    endif()
    # A compiler names a place as FILE:LINE (g++, clang) or FILE(LINE) (MSVC); the build tool's own
    # echo of the file it compiles names no line.
    get_filename_component(doc "${DOC}" NAME)
    string(REPLACE "." "\\." places "(${SOURCE}|${doc})[:(][0-9]+")
    if(NOT shown MATCHES "${places}" OR NOT shown MATCHES "error")
        message(FATAL_ERROR "${WHERE}: building ${TARGET} failed, but the compiler named no line "
                            "of ${SOURCE} or of its blocks in ${doc}:\n${shown}")
    endif()
    message("${TARGET} does not compile, as the docs say")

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
