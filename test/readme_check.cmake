# Holds README.md to what the program really does: every output it shows, and the size it says that
# output has, comes from a run. One check per run of this script:
#
#   cmake -DTEST=<name> -DCHECK=<check> -DREADME=<file> -DBLOCK=<marker> [...] -P readme_check.cmake
#
#   transcript  the block BLOCK holds exactly TRANSCRIPT
#   experiment  PROGRAM, one experiment's build, run after LAUNCHER, writes exactly the block BLOCK,
#               with the line ends LINE_END (LF or CRLF), and nothing on standard error, and exits 0
#   stale       the experiment's edits no longer apply to src/agenda.cpp: fails, naming BLOCK and
#               quoting, in the file STALE, the text that is gone
#   debugger    gdb runs PROGRAM, a debug build of main, with the commands of the block
#               gdb-commands, and shows the block BLOCK; SOURCE is src/agenda.cpp. Skipped where
#               PROGRAM is "none" (with the reason in REASON), or where gdb or libstdc++'s pretty
#               printers are missing
#
# A block says how many bytes it holds, with LF line ends, in the text before it; that number must
# be the block's size. Markers are HTML comments, "<!-- output: NAME -->", right before the block.
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

foreach(setting TEST CHECK README BLOCK)
    if("${${setting}}" STREQUAL "")
        message(FATAL_ERROR "readme_check.cmake needs -D${setting}=...")
    endif()
endforeach()

set(what "README.md's block \"${BLOCK}\"")

# The block, and the size the text says it has; sets `block`.
macro(read_block_and_its_size)
    readme_block("${README}" "output: ${BLOCK}" block stated)
    string(LENGTH "${block}" size)
    expect("${what}: the size said before it" "${stated} bytes" "${size} bytes")
endmacro()

if(CHECK STREQUAL "transcript")
    read_block_and_its_size()
    file(WRITE "${TEST}.readme" "${block}")
    expect_file("${what}: the program's transcript" "${TEST}.readme" "${TRANSCRIPT}")
    report("${what}")

elseif(CHECK STREQUAL "experiment")
    read_block_and_its_size()
    if(LINE_END STREQUAL "CRLF")
        string(REPLACE "\n" "\r\n" block "${block}")
    endif()
    file(WRITE "${TEST}.readme" "${block}")
    run_program("${out_file}" ${LAUNCHER} "${PROGRAM}")
    expect_file("standard output of ${PROGRAM}" "${out_file}" "${TEST}.readme")
    expect_file("standard error of ${PROGRAM}" "${err_file}" "${no_output}")
    expect("exit status of ${PROGRAM}" "${result}" 0)
    report("${what}")

elseif(CHECK STREQUAL "stale")
    file(READ "${STALE}" gone)
    message(FATAL_ERROR "${what} is stale: its experiment changes text that src/agenda.cpp no "
                        "longer holds:${gone}")

elseif(CHECK STREQUAL "debugger")
    if(PROGRAM STREQUAL "none")
        message("check skipped: ${REASON}")
        return()
    endif()
    find_program(GDB_PATH gdb)
    if(NOT GDB_PATH)
        message("check skipped: gdb is not installed")
        return()
    endif()

    # The README's breakpoint must stop the run right after the marking walk: at the lookup.
    readme_block("${README}" gdb-commands commands)
    if(NOT commands MATCHES "(^|\n)break agenda\\.cpp:([0-9]+)\n")
        message(FATAL_ERROR "README.md's gdb-commands set no breakpoint \"break agenda.cpp:N\"")
    endif()
    set(line_number ${CMAKE_MATCH_2})
    file(READ "${SOURCE}" stop_line)
    foreach(skipped RANGE 2 ${line_number})
        string(FIND "${stop_line}" "\n" end)
        math(EXPR end "${end} + 1")
        string(SUBSTRING "${stop_line}" ${end} -1 stop_line)
    endforeach()
    string(FIND "${stop_line}" "\n" end)
    string(SUBSTRING "${stop_line}" 0 ${end} stop_line)
    if(NOT stop_line MATCHES "agenda\\.find\\(")
        message(FATAL_ERROR "README.md stops gdb at agenda.cpp:${line_number}, which is now "
                            "\"${stop_line}\", not the lookup that follows the marking walk")
    endif()

    # The README's commands, one -ex each, then a line to tell the printers' report apart.
    string(REGEX REPLACE "\n$" "" commands "${commands}")
    string(REPLACE "\n" ";" commands "${commands}")
    set(arguments -nx -batch)
    foreach(command IN LISTS commands)
        list(APPEND arguments -ex "${command}")
    endforeach()
    list(APPEND arguments -ex "echo ~~~\\n" -ex "info pretty-printer" "${PROGRAM}")
    run_program("${out_file}" "${GDB_PATH}" ${arguments})
    file(READ "${out_file}" shown)
    string(FIND "${shown}" "\n~~~\n" printers)
    if(printers EQUAL -1)
        describe("${err_file}" errors)
        message(FATAL_ERROR "gdb did not run the commands through: standard error ${errors}")
    endif()
    string(SUBSTRING "${shown}" ${printers} -1 report)
    if(NOT report MATCHES "libstdc\\+\\+")
        message("check skipped: gdb has no pretty printers of libstdc++ for ${PROGRAM}")
        return()
    endif()
    string(SUBSTRING "${shown}" 0 ${printers} shown)
    string(FIND "${shown}" "$1 = " values)
    if(values EQUAL -1)
        message(FATAL_ERROR "gdb printed no values: ${shown}")
    endif()
    string(SUBSTRING "${shown}" ${values} -1 shown)
    string(APPEND shown "\n")

    # What the output cannot show: every stored copy marked, the originals not, and the two
    # entries due on 2013/5/13 in the order they were inserted.
    string(FIND "${shown}" "$2 = " original)
    string(SUBSTRING "${shown}" 0 ${original} stored)
    string(SUBSTRING "${shown}" ${original} -1 original)
    string(REGEX MATCHALL "segnato = [a-z]+" marks "${stored}")
    expect("the stored reminders' marks" "${marks}"
           "segnato = true;segnato = true;segnato = true")
    string(REGEX MATCHALL "segnato = [a-z]+" marks "${original}")
    expect("azione1's mark" "${marks}" "segnato = false")
    string(REGEX MATCHALL "descrizione = \"[^\"]*\"" order "${stored}")
    expect("the stored reminders, in walk order" "${order}"
           "descrizione = \"Esercizio STL vector\";descrizione = \"Esercizio STL multimap\";descrizione = \"Ultima lezione\""
    )

    # The block as gdb shows it, but for the layout, which gdb's releases change.
    readme_block("${README}" "output: ${BLOCK}" block)
    string(REGEX REPLACE "[ \n]+" " " flat_block "${block}")
    string(REGEX REPLACE "[ \n]+" " " flat_shown "${shown}")
    if(NOT flat_block STREQUAL flat_shown)
        string(APPEND failures "\n${what} should be what gdb shows, but gdb showed\n${shown}")
    endif()
    report("${what}")

else()
    message(FATAL_ERROR "unknown check \"${CHECK}\"")
endif()
