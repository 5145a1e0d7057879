# What the debuggers show of the run, stopped at the lookup of src/agenda.cpp, agenda.find, right
# after the marking walk, held to what the docs show. One check per run of this script:
#
#   cmake -DTEST=<name> -DCHECK=<check> -DWHERE=<doc:line> [...] -P check.cmake
#
#   breakpoints  each of the files COMMANDS_gdb and COMMANDS_lldb, the docs' commands of that
#                debugger, block at WHERE_gdb and WHERE_lldb, sets its breakpoint at the lookup of
#                SOURCE: a line number, if it holds one, is the lookup's
#   view         DEBUGGER (gdb or lldb), the program DEBUGGER_PROGRAM (a name or a path), runs
#                PROGRAM, a debug build of main, with the commands of the file COMMANDS (the block
#                at COMMANDS_WHERE), and shows the file EXPECTED, the block at WHERE, but for its
#                layout, and for the names that another release of lldb gives the same types
#   tree         the debugger DEBUGGER_PROGRAM, with the walker WALKER of its library, draws in
#                PROGRAM at the lookup the tree of the file TREE, the docs' Mermaid block, as it
#                stands
#
# What the run must show, whichever debugger shows it: every stored copy marked, azione1 not, and
# the two entries due on 2013/5/13 in the order they were inserted. A debugger that is not
# installed, a walker that does not know the library's layout, and a release of a debugger that
# shows the same otherwise than the one the docs show, or none of the entries at all, as an lldb
# older than the libc++ it reads does, each say so and why (skip()), and are skipped.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)

require(TEST CHECK WHERE)

# DOCS_RELEASE is the release of DEBUGGER whose view the docs show (cmake/docs/docs.cmake names
# it); on another release a view that differs, but for what the check tolerates, is reported and
# skipped. The lldb releases whose views the check knows besides: LLVM 19's, which the libcxx-19
# build runs, as near as Linux comes to a recent Xcode (whose lldb numbers its releases otherwise,
# lldb-1600 and on, and so is reported rather than compared).
set(known_releases_lldb 19)

# The text the lookup is found by, in the source and in lldb's breakpoint.
set(lookup_text "agenda.find")

# find_debugger(PATH RELEASE VERSION): PATH is the program DEBUGGER_PROGRAM, RELEASE its major
# release and VERSION its version; PATH is empty where it is not installed.
function(find_debugger path_var release_var version_var)
    set(found "")
    if(IS_ABSOLUTE "${DEBUGGER_PROGRAM}")
        if(EXISTS "${DEBUGGER_PROGRAM}")
            set(found "${DEBUGGER_PROGRAM}")
        endif()
    else()
        find_program(debugger_path "${DEBUGGER_PROGRAM}")
        if(debugger_path)
            set(found "${debugger_path}")
        endif()
    endif()
    set(version "")
    if(NOT found STREQUAL "")
        execute_process(COMMAND "${found}" --version OUTPUT_VARIABLE version ERROR_QUIET)
        string(REGEX MATCH "[0-9]+(\\.[0-9]+)+" version "${version}")
    endif()
    string(REGEX MATCH "^[0-9]+" release "${version}")
    set(${path_var} "${found}" PARENT_SCOPE)
    set(${release_var} "${release}" PARENT_SCOPE)
    set(${version_var} "${version}" PARENT_SCOPE)
endfunction()

# run_debugger(WHY SHOWN COMMAND...): runs the debugger's COMMAND; SHOWN is what it wrote on
# standard output, and WHY why it could not run the program at all, as in a container that forbids
# ptrace, or empty where it ran it: a run that goes wrong otherwise is for the check to judge.
function(run_debugger why_var shown_var)
    run_program(result "${out_file}" ${ARGN})
    file(READ "${out_file}" shown)
    file(READ "${err_file}" complaints)
    set(ran "${shown}\n${complaints}")
    set(why "")
    if(NOT ran MATCHES "stop reason = breakpoint|\nBreakpoint 1, "
       AND ran MATCHES "[^\n]*(launch failed|ptrace|Operation not permitted)[^\n]*")
        set(why "${CMAKE_MATCH_0}")
    endif()
    set(${why_var} "${why}" PARENT_SCOPE)
    set(${shown_var} "${shown}" PARENT_SCOPE)
endfunction()

# lookup_line(VAR): VAR is the number of the line of SOURCE that holds the lookup.
# Counted in the text as it stands: a list of its lines would split them at their semicolons.
function(lookup_line var)
    file(READ "${SOURCE}" text)
    string(FIND "${text}" "${lookup_text}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${SOURCE} holds no lookup, ${lookup_text}, to stop at")
    endif()
    string(SUBSTRING "${text}" 0 ${at} before)
    string(REGEX MATCHALL "\n" ends "${before}")
    list(LENGTH ends number)
    math(EXPR number "${number} + 1")
    set(${var} ${number} PARENT_SCOPE)
endfunction()

# check_breakpoint(COMMANDS WHERE): the commands of the file COMMANDS, a block of the docs at WHERE,
# doc:LINE of its opening fence, set a breakpoint at the lookup: by the lookup's line number, or,
# in lldb, by its text. A wrong number fails, naming the doc's line that holds it.
function(check_breakpoint commands where)
    lookup_line(lookup)
    string(REGEX MATCH "^(.*):([0-9]+)$" _ "${where}")
    set(doc "${CMAKE_MATCH_1}")
    set(fence ${CMAKE_MATCH_2})
    file(READ "${commands}" text)
    set(at ${fence})
    while(NOT text STREQUAL "")
        math(EXPR at "${at} + 1")
        string(FIND "${text}" "\n" end)
        if(end EQUAL -1)
            set(line "${text}")
            set(text "")
        else()
            string(SUBSTRING "${text}" 0 ${end} line)
            math(EXPR end "${end} + 1")
            string(SUBSTRING "${text}" ${end} -1 text)
        endif()
        # gdb's FILE:LINE, lldb's --line LINE.
        set(number "")
        if(line MATCHES "agenda\\.cpp:([0-9]+)")
            set(number ${CMAKE_MATCH_1})
        elseif(line MATCHES "(--line|-l) +([0-9]+)")
            set(number ${CMAKE_MATCH_2})
        endif()
        if(NOT number STREQUAL "")
            if(NOT number EQUAL lookup)
                message(FATAL_ERROR "${doc}:${at}: the breakpoint is at line ${number} of "
                                    "agenda.cpp, but the lookup, ${lookup_text}, is line ${lookup}")
            endif()
            return()
        elseif(line MATCHES "(-p|--source-pattern-regexp) +'?([^' ]+)")
            if(NOT CMAKE_MATCH_2 STREQUAL lookup_text)
                message(FATAL_ERROR "${doc}:${at}: the breakpoint is at the text "
                                    "${CMAKE_MATCH_2}, not at the lookup, ${lookup_text}")
            endif()
            return()
        endif()
    endwhile()
    message(FATAL_ERROR "${where}: the commands set no breakpoint in agenda.cpp")
endfunction()

# lldb_environment(VAR): VAR is what lldb's Python needs in its environment, as `cmake -E env`
# arguments. Debian's lldb 14 looks for its module in a folder that does not exist; the module is
# beside lldb's own libraries. lldb 19 finds its own.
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

# stop_arguments(VAR): the debugger's arguments that stop PROGRAM at the lookup, run it there, and
# then run the commands that follow.
function(stop_arguments var)
    if(DEBUGGER STREQUAL "gdb")
        lookup_line(lookup)
        set(${var} -nx -batch -ex "break agenda.cpp:${lookup}" -ex run PARENT_SCOPE)
    else()
        set(${var} --no-lldbinit --batch -o "breakpoint set -p ${lookup_text} -f agenda.cpp" -o run
            PARENT_SCOPE)
    endif()
endfunction()

# lldb_tolerated(TEXT VAR): TEXT with what lldb releases name differently named as lldb 14 does:
# lldb 19, of a program built by clang 19, names a standard type as it is written,
# std::multimap<Data, Promemoria>, where lldb 14 spells out its default arguments; some releases
# keep libc++'s inline namespace, std::__1::.
function(lldb_tolerated text var)
    string(REPLACE "std::__1::" "std::" text "${text}")
    set(defaults "std::less<\\1>, std::allocator<std::pair<const \\1, \\2> > ")
    string(REGEX REPLACE "std::multimap<([^<>]+), ([^<>]+)>" "std::multimap<\\1, \\2, ${defaults}>"
                         text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The views and the tree need the debugger itself.
if(CHECK MATCHES "^(view|tree)$")
    find_debugger(DEBUGGER_PATH release version)
    if(DEBUGGER_PATH STREQUAL "")
        skip("${DEBUGGER_PROGRAM} is not installed")
        return()
    endif()
endif()

if(CHECK STREQUAL "breakpoints")
    foreach(debugger gdb lldb)
        if(DEFINED COMMANDS_${debugger})
            check_breakpoint("${COMMANDS_${debugger}}" "${WHERE_${debugger}}")
        endif()
    endforeach()
    message("the docs' breakpoints stop at the lookup, ${lookup_text}")

elseif(CHECK STREQUAL "view")
    require(DOCS_RELEASE)
    check_breakpoint("${COMMANDS}" "${COMMANDS_WHERE}")

    file(READ "${COMMANDS}" commands)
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
    run_debugger(why shown "${DEBUGGER_PATH}" ${arguments})
    if(NOT why STREQUAL "")
        skip("${DEBUGGER} could not run ${PROGRAM} here: ${why}")
        return()
    endif()

    if(DEBUGGER STREQUAL "gdb")
        string(FIND "${shown}" "\n~~~\n" printers)
        if(printers EQUAL -1)
            describe("${err_file}" errors)
            message(FATAL_ERROR "gdb did not run the commands through: standard error ${errors}")
        endif()
        string(SUBSTRING "${shown}" ${printers} -1 report)
        if(NOT report MATCHES "libstdc\\+\\+")
            skip("gdb has no pretty printers of libstdc++ for ${PROGRAM}")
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

    # What the output cannot show, whatever the release.
    string(FIND "${shown}" "${second}" original)
    string(SUBSTRING "${shown}" 0 ${original} stored)
    string(SUBSTRING "${shown}" ${original} -1 original)
    # An lldb older than the libc++ it looks at, as Debian's lldb 14 is beside clang 19 and
    # libc++ 19, finds the entries but reads none of their strings ("Summary Unavailable"), or no
    # entry at all: that lldb does not know this library's layout.
    if(DEBUGGER STREQUAL "lldb" AND NOT stored MATCHES "descrizione = \"")
        string(REGEX MATCH "descrizione = [^\n]*" shown_as "${stored}")
        if(shown_as STREQUAL "")
            set(shown_as "no entry")
        endif()
        skip("lldb ${version} shows no entry of this libc++ as it stores it (${shown_as}): the "
             "library is newer than that lldb knows; an lldb of the library's own release shows "
             "them")
        return()
    endif()
    string(REGEX MATCHALL "segnato = [a-z]+" marks "${stored}")
    expect("the stored reminders' marks" "${marks}"
           "segnato = true;segnato = true;segnato = true")
    string(REGEX MATCHALL "segnato = [a-z]+" marks "${original}")
    expect("azione1's mark" "${marks}" "segnato = false")
    # The walk order is the docs' block's own, which every release must keep, whatever its layout.
    file(READ "${EXPECTED}" block)
    string(FIND "${block}" "${second}" block_original)
    string(SUBSTRING "${block}" 0 ${block_original} block_stored)
    string(REGEX MATCHALL "descrizione = \"[^\"]*\"" walk_order "${block_stored}")
    if(walk_order STREQUAL "")
        message(FATAL_ERROR "${WHERE}: the block shows no stored reminder's description")
    endif()
    string(REGEX MATCHALL "descrizione = \"[^\"]*\"" order "${stored}")
    expect("the stored reminders, in walk order" "${order}" "${walk_order}")
    report("${WHERE}, what ${DEBUGGER} shows")

    # The block as the debugger shows it, but for the layout, which releases change.
    string(REGEX REPLACE "[ \n]+" " " flat_block "${block}")
    string(REGEX REPLACE "[ \n]+" " " flat_shown "${shown}")
    set(docs_view "${DEBUGGER} ${DOCS_RELEASE}'s view")
    set(compared "${DEBUGGER} ${version}, the docs showing ${docs_view}")
    set(tolerated "")
    if(DEBUGGER STREQUAL "lldb" AND NOT flat_block STREQUAL flat_shown)
        lldb_tolerated("${flat_shown}" tolerant_shown)
        lldb_tolerated("${flat_block}" tolerant_block)
        if(tolerant_block STREQUAL tolerant_shown)
            set(tolerated "; tolerated: the type named otherwise, as lldb ${release} names it")
            set(flat_shown "${flat_block}")
        endif()
    endif()
    if(NOT flat_block STREQUAL flat_shown)
        set(known ${DOCS_RELEASE} ${known_releases_${DEBUGGER}})
        if(NOT release IN_LIST known)
            skip("the docs show ${DEBUGGER} ${DOCS_RELEASE}'s view; ${DEBUGGER} "
                 "${version} shows:\n${shown}")
            return()
        endif()
        message(FATAL_ERROR "${WHERE}: the block should be what ${DEBUGGER} shows (compared with "
                            "${compared}), but it showed\n${shown}")
    endif()
    message("the block is what ${DEBUGGER} shows: compared with ${compared}${tolerated}")

elseif(CHECK STREQUAL "tree")
    stop_arguments(arguments)
    set(environment "")
    if(DEBUGGER STREQUAL "gdb")
        list(APPEND arguments -ex "source ${WALKER}")
    else()
        lldb_environment(environment)
        list(APPEND arguments -o "command script import \"${WALKER}\"")
    endif()
    run_debugger(why shown "${CMAKE_COMMAND}" -E env ${environment} "${DEBUGGER_PATH}"
                 ${arguments} "${PROGRAM}")
    if(NOT why STREQUAL "")
        skip("${DEBUGGER} could not run ${PROGRAM} here: ${why}")
        return()
    endif()
    if(NOT shown MATCHES "\n```mermaid\n(.*)\n```\n")
        if(shown MATCHES "\ntree: ([^\n]*)")
            # A walker says so when the tree is laid out otherwise than it knows, as a new release
            # of the library may lay it out.
            skip("the walker ${WALKER} walked no tree in ${PROGRAM} (${CMAKE_MATCH_1})")
            return()
        endif()
        describe("${err_file}" errors)
        message(FATAL_ERROR "${DEBUGGER} ran no walker at the lookup: standard output\n${shown}\n"
                            "standard error ${errors}")
    endif()
    set(walked "${CMAKE_MATCH_1}\n")
    file(READ "${TREE}" drawn)
    if(NOT drawn STREQUAL walked)
        message(FATAL_ERROR "${WHERE}: the tree drawn differs from the one that ${DEBUGGER} "
                            "${version} walks in ${PROGRAM}, which is\n${walked}")
    endif()
    message("the tree drawn is the one that ${DEBUGGER} ${version} walks")

else()
    message(FATAL_ERROR "unknown check \"${CHECK}\"")
endif()
