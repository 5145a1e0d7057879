# What gdb and lldb show of the run, and the tree they walk. One check per run of this script:
#
#   cmake -DTEST=<name> -DCHECK=<check> -DWHERE=<doc:line> [...] -P debugger_check.cmake
#
#   debugger       DEBUGGER, gdb or lldb, runs PROGRAM, a debug build of main, with the commands of
#                  the file COMMANDS, stops at the lookup of SOURCE (src/agenda.cpp), and shows the
#                  file EXPECTED but for its layout
#   tree           the tree that the file TREE draws, a Mermaid flowchart, is the one that a
#                  debugger walks in PROGRAM at the lookup: gdb with WALKER_GDB where LIBRARY is
#                  libstdc++, lldb with WALKER_LLDB where it is libc++
#
# A check that cannot run here (no debugger, a build for another system: PROGRAM is "none", with
# the reason in REASON) says "check skipped:" and why, and passes.
include(${CMAKE_CURRENT_LIST_DIR}/checks.cmake)

foreach(setting TEST CHECK WHERE)
    if("${${setting}}" STREQUAL "")
        message(FATAL_ERROR "debugger_check.cmake needs -D${setting}=...")
    endif()
endforeach()

# skip_unless_program(): a check that needs PROGRAM is skipped where there is none.
macro(skip_unless_program)
    if(PROGRAM STREQUAL "none")
        message("check skipped: ${REASON}")
        return()
    endif()
endmacro()

# find_debugger(NAME): DEBUGGER_PATH is the program NAME, or the check is skipped.
macro(find_debugger name)
    find_program(DEBUGGER_PATH ${name})
    if(NOT DEBUGGER_PATH)
        message("check skipped: ${name} is not installed")
        return()
    endif()
endmacro()

# lookup_line(VAR): VAR is the number of the line of SOURCE that holds the lookup, agenda.find(,
# where the debugger checks stop: after the marking walk, with every entry in place.
function(lookup_line var)
    file(READ "${SOURCE}" text)
    string(FIND "${text}" "agenda.find(" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${SOURCE} holds no lookup, agenda.find(, to stop at")
    endif()
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" ends "${before}")
    list(LENGTH ends number)
    math(EXPR number "${number} + 1")
    set(${var} ${number} PARENT_SCOPE)
endfunction()

# lldb_environment(VAR): VAR is what lldb's Python needs in its environment, as `cmake -E env`
# arguments. Debian's lldb 14 looks for its module in a folder that does not exist; the module is
# beside lldb's own libraries.
function(lldb_environment var)
    set(${var} "" PARENT_SCOPE)
    execute_process(COMMAND "${DEBUGGER_PATH}" -P OUTPUT_VARIABLE folder ERROR_QUIET
                    OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(EXISTS "${folder}/lldb/embedded_interpreter.py")
        return()
    endif()
    get_filename_component(real "${DEBUGGER_PATH}" REALPATH)
    get_filename_component(prefix "${real}/../.." ABSOLUTE)
    file(GLOB modules "${prefix}/lib/python3*/*-packages/lldb/embedded_interpreter.py")
    if(modules)
        list(GET modules 0 module)
        get_filename_component(folder "${module}/../.." ABSOLUTE)
        set(${var} "PYTHONPATH=${folder}" PARENT_SCOPE)
    endif()
endfunction()

if(CHECK STREQUAL "debugger")
    skip_unless_program()
    find_debugger(${DEBUGGER})

    # The commands must stop the run at the lookup, right after the marking walk.
    file(READ "${COMMANDS}" commands)
    lookup_line(lookup)
    if(NOT commands MATCHES "agenda\\.cpp(:| --line )([0-9]+)")
        message(FATAL_ERROR "${WHERE}: the ${DEBUGGER} commands set no breakpoint in agenda.cpp")
    endif()
    if(NOT CMAKE_MATCH_2 EQUAL lookup)
        message(FATAL_ERROR "${WHERE}: the ${DEBUGGER} commands stop at line ${CMAKE_MATCH_2} of "
                            "agenda.cpp, but the lookup that follows the marking walk is line "
                            "${lookup}")
    endif()

    string(REGEX REPLACE "\n$" "" commands "${commands}")
    string(REPLACE "\n" ";" commands "${commands}")
    if(DEBUGGER STREQUAL "gdb")
        # Then a line to tell the printers' report apart.
        set(arguments -nx -batch)
        foreach(command IN LISTS commands)
            list(APPEND arguments -ex "${command}")
        endforeach()
        list(APPEND arguments -ex "echo ~~~\\n" -ex "info pretty-printer" "${PROGRAM}")
    else()
        set(arguments --no-lldbinit --batch)
        foreach(command IN LISTS commands)
            list(APPEND arguments -o "${command}")
        endforeach()
        list(APPEND arguments "${PROGRAM}")
    endif()
    run_program("${out_file}" "${DEBUGGER_PATH}" ${arguments})
    file(READ "${out_file}" shown)

    if(DEBUGGER STREQUAL "gdb")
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
        set(first "$1 = ")
        set(second "$2 = ")
    else()
        # What the last command shows, after lldb echoes it.
        list(POP_BACK commands last)
        string(FIND "${shown}" "(lldb) ${last}\n" at)
        if(at EQUAL -1)
            describe("${err_file}" errors)
            message(FATAL_ERROR "lldb did not run the commands through: standard error ${errors}")
        endif()
        string(LENGTH "(lldb) ${last}\n" echo)
        math(EXPR at "${at} + ${echo}")
        string(SUBSTRING "${shown}" ${at} -1 shown)
        set(first "")
        set(second "azione1 = ")
    endif()
    string(FIND "${shown}" "${first}" values)
    string(FIND "${shown}" "${second}" original)
    if(values EQUAL -1 OR original EQUAL -1)
        message(FATAL_ERROR "${DEBUGGER} printed no agenda and azione1: ${shown}")
    endif()
    string(SUBSTRING "${shown}" ${values} -1 shown)
    string(REGEX REPLACE "\n+$" "" shown "${shown}")
    string(APPEND shown "\n")

    # What the output cannot show: every stored copy marked, the originals not, and the two
    # entries due on 2013/5/13 in the order they were inserted.
    string(FIND "${shown}" "${second}" original)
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

    # The block as the debugger shows it, but for the layout, which releases change.
    file(READ "${EXPECTED}" block)
    string(REGEX REPLACE "[ \n]+" " " flat_block "${block}")
    string(REGEX REPLACE "[ \n]+" " " flat_shown "${shown}")
    if(NOT flat_block STREQUAL flat_shown)
        string(APPEND failures
               "\nthe block should be what ${DEBUGGER} shows, but it showed\n${shown}")
    endif()
    report("${WHERE}, what ${DEBUGGER} shows")

elseif(CHECK STREQUAL "tree")
    skip_unless_program()
    lookup_line(lookup)
    if(LIBRARY STREQUAL "libstdc++")
        find_debugger(gdb)
        run_program("${out_file}" "${DEBUGGER_PATH}" -nx -batch -ex "break agenda.cpp:${lookup}" -ex
                    run -ex "source ${WALKER_GDB}" "${PROGRAM}")
    else()
        find_debugger(lldb)
        lldb_environment(environment)
        run_program("${out_file}" "${CMAKE_COMMAND}" -E env ${environment} "${DEBUGGER_PATH}"
                    --no-lldbinit --batch -o "breakpoint set --file agenda.cpp --line ${lookup}" -o
                    run -o "command script import \"${WALKER_LLDB}\"" "${PROGRAM}")
    endif()
    file(READ "${out_file}" shown)
    if(NOT shown MATCHES "\ntree:\n(.*)\nend of tree\n")
        string(REGEX MATCH "tree: [^\n]*" refusal "${shown}")
        describe("${err_file}" errors)
        message(FATAL_ERROR "the debugger walked no tree (${refusal}); standard error ${errors}")
    endif()
    set(walked "${CMAKE_MATCH_1}\n")

    # The picture: a node is `ID["DATE<br/>DESCRIPTION"]:::COLOUR`, an edge `ID -- left --> ID` or
    # `-- right -->`, an edge to a NIL leaf `ID --> ID[NIL]`, which a node has for each child it has
    # not, and begin() an edge `-.->`.
    file(READ "${TREE}" picture)
    string(REGEX MATCHALL "[A-Za-z0-9_]+\\[\"[^\"]*\"\\]:::[a-z]+" nodes "${picture}")
    set(ids "")
    foreach(node IN LISTS nodes)
        string(REGEX MATCH "^([A-Za-z0-9_]+)\\[\"([^<\"]*)<br/>([^\"]*)\"\\]:::([a-z]+)$" matched
                     "${node}")
        if(NOT matched)
            message(FATAL_ERROR "${WHERE}: a node that is not "
                                "`ID[\"DATE<br/>DESCRIPTION\"]:::COLOUR`: ${node}")
        endif()
        set(id ${CMAKE_MATCH_1})
        list(APPEND ids ${id})
        set(date_${id} "${CMAKE_MATCH_2}")
        set(text_${id} "\"${CMAKE_MATCH_3}\"")
        set(colour_${id} "${CMAKE_MATCH_4}")
        set(left_${id} "")
        set(right_${id} "")
        string(REGEX MATCHALL "\n *${id} --> [A-Za-z0-9_]+\\[NIL\\]" nils "\n${picture}")
        list(LENGTH nils nils_${id})
    endforeach()
    set(children "")
    string(REGEX MATCHALL "[A-Za-z0-9_]+ -- (left|right) --> [A-Za-z0-9_]+" edges "${picture}")
    foreach(edge IN LISTS edges)
        string(REGEX MATCH "^([A-Za-z0-9_]+) -- (left|right) --> ([A-Za-z0-9_]+)$" _ "${edge}")
        set(${CMAKE_MATCH_2}_${CMAKE_MATCH_1} ${CMAKE_MATCH_3})
        list(APPEND children ${CMAKE_MATCH_3})
    endforeach()
    set(roots "")
    foreach(id IN LISTS ids)
        if(NOT id IN_LIST children)
            list(APPEND roots ${id})
        endif()
    endforeach()

    # drawn(ID): appends to `drawn` the lines of the subtree at ID, in walk order, as the walker
    # writes them: a child by its text, "-" for none, each drawn as a NIL leaf.
    function(drawn id)
        set(missing 0)
        foreach(side left right)
            set(${side} "-")
            if(NOT "${${side}_${id}}" STREQUAL "")
                set(${side} "${text_${${side}_${id}}}")
            else()
                math(EXPR missing "${missing} + 1")
            endif()
        endforeach()
        if(NOT "${left_${id}}" STREQUAL "")
            drawn(${left_${id}})
        endif()
        string(APPEND drawn
               "node ${date_${id}} ${text_${id}} ${colour_${id}} left=${left} right=${right}")
        if(NOT nils_${id} EQUAL missing)
            string(APPEND drawn " (with ${nils_${id}} NIL leaves drawn, not ${missing})")
        endif()
        string(APPEND drawn "\n")
        if(NOT "${right_${id}}" STREQUAL "")
            drawn(${right_${id}})
        endif()
        set(drawn "${drawn}" PARENT_SCOPE)
    endfunction()
    set(drawn "")
    list(LENGTH roots count)
    if(count EQUAL 1)
        drawn(${roots})
        string(APPEND drawn "root ${text_${roots}}\n")
    else()
        string(APPEND drawn "${count} roots: ${roots}\n")
    endif()
    if(picture MATCHES "-\\.-> *([A-Za-z0-9_]+)")
        string(APPEND drawn "begin ${text_${CMAKE_MATCH_1}}\n")
    endif()
    if(NOT drawn STREQUAL walked)
        string(REPLACE "\n" "\n      " drawn "${drawn}")
        string(REPLACE "\n" "\n      " walked "${walked}")
        message(FATAL_ERROR "${WHERE}: the tree drawn differs from the one the debugger walks in "
                            "${PROGRAM}:\n  walked\n      ${walked}\n  drawn\n      ${drawn}")
    endif()
    message("the tree drawn is the one the debugger walks")

else()
    message(FATAL_ERROR "unknown check \"${CHECK}\"")
endif()
