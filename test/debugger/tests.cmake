# What the debuggers show of the run, held to the docs' blocks (check.cmake says how), on main
# built a second time, unoptimised and with full debug information, whatever the build type
# (agenda_debuggable_build, cmake/compiler.cmake); and the tree walker's drawing of a made-up tree.
#
# The docs show gdb on libstdc++ and lldb on libc++, and each debugger knows the layout of its
# library only: gdb's view is checked where the build is on libstdc++, lldb's where it is on libc++,
# and the tree on both, through the debugger of the library. A build for another system, or by a
# compiler whose programs gdb and lldb do not read (MSVC), has none of these checks. The debuggers
# are found when the checks run, which skip themselves where one is missing.
#
# Reads: the docs' records and the debuggers' releases they show (cmake/docs/docs.cmake),
# agenda_gnu_like, agenda_standard_library (test/lib/register.cmake), the targets agenda_model,
# agenda_warnings, agenda_debuggable_build and experiment_headers, the compiler and its flags, AGENDA_GDB, AGENDA_LLDB.
# Gives: the tests Docs.breakpoints, Docs.gdb or Docs.lldb, Docs.tree, Debugger.walk, labelled
# with the tool each needs; the target agenda_debuggable.
# Registered from a function, so that no loop's variable is left in test/'s scope.
function(agenda_register_debugger_tests)
    set(AGENDA_GDB gdb CACHE STRING "The gdb that the debugger checks run: a name, or a path")
    set(AGENDA_LLDB lldb CACHE STRING "The lldb that the debugger checks run: a name, or a path")

    # agenda_debugger_check(NAME CHECK ARGS...): the test Docs.NAME, one run of check.cmake.
    function(agenda_debugger_check name check)
        agenda_check(Docs.${name} check.cmake -DCHECK=${check} ${ARGN}
                     -DSOURCE=${PROJECT_SOURCE_DIR}/src/agenda.cpp)
    endfunction()

    # Every commands block that names a line names the lookup's, whatever the build: the check reads
    # only the docs and the source.
    set(agenda_breakpoints "")
    set(agenda_where "")
    foreach(agenda_tool gdb lldb)
        agenda_docs_only(agenda_id ${agenda_tool}-commands)
        if(NOT agenda_id STREQUAL "")
            agenda_docs_get(agenda_text ${agenda_id} text)
            agenda_docs_get(agenda_commands_where ${agenda_id} where)
            set(agenda_file ${CMAKE_CURRENT_BINARY_DIR}/docs/${agenda_tool}-commands.txt)
            file(WRITE ${agenda_file} "${agenda_text}")
            list(APPEND agenda_breakpoints -DCOMMANDS_${agenda_tool}=${agenda_file}
                 -DWHERE_${agenda_tool}=${agenda_commands_where})
            if(agenda_where STREQUAL "")
                set(agenda_where ${agenda_commands_where})
            endif()
        endif()
    endforeach()
    if(agenda_breakpoints)
        agenda_debugger_check(breakpoints breakpoints -DWHERE=${agenda_where} ${agenda_breakpoints})
    endif()

    set(agenda_debugger "")
    if(NOT CMAKE_CROSSCOMPILING AND agenda_gnu_like)
        agenda_standard_library(agenda_library)
        if(agenda_library STREQUAL "libstdc++")
            set(agenda_debugger gdb)
        elseif(agenda_library STREQUAL "libc++")
            set(agenda_debugger lldb)
        endif()
    endif()

    if(agenda_debugger)
        add_executable(agenda_debuggable ${PROJECT_SOURCE_DIR}/src/agenda.cpp)
        target_link_libraries(agenda_debuggable PRIVATE agenda_model agenda_warnings
                                                        agenda_debuggable_build)
        # The experiments' header, of the same includes, made to serve a build with debug
        # information too (cmake/experiments/experiments.cmake).
        if(TARGET experiment_headers)
            target_precompile_headers(agenda_debuggable REUSE_FROM experiment_headers)
        endif()
        string(TOUPPER "${agenda_debugger}" agenda_upper)
        set(agenda_debugging -DDEBUGGER=${agenda_debugger}
                             "-DDEBUGGER_PROGRAM=${AGENDA_${agenda_upper}}"
                             -DPROGRAM=$<TARGET_FILE:agenda_debuggable>)

        agenda_docs_program(agenda_view ${agenda_debugger} output)
        agenda_docs_only(agenda_commands ${agenda_debugger}-commands)
        if(NOT agenda_view STREQUAL "" AND NOT agenda_commands STREQUAL "")
            agenda_docs_get(agenda_text ${agenda_view} text)
            agenda_docs_get(agenda_view_where ${agenda_view} where)
            agenda_docs_get(agenda_commands_where ${agenda_commands} where)
            file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/${agenda_debugger}.txt "${agenda_text}")
            agenda_debugger_check(
                ${agenda_debugger} view ${agenda_debugging} -DWHERE=${agenda_view_where}
                -DCOMMANDS_WHERE=${agenda_commands_where}
                -DCOMMANDS=${CMAKE_CURRENT_BINARY_DIR}/docs/${agenda_debugger}-commands.txt
                -DEXPECTED=${CMAKE_CURRENT_BINARY_DIR}/docs/${agenda_debugger}.txt
                -DDOCS_RELEASE=${agenda_docs_${agenda_debugger}_version})
            set_tests_properties(Docs.${agenda_debugger} PROPERTIES LABELS ${agenda_debugger})
        endif()
        agenda_docs_only(agenda_tree tree)
        if(NOT agenda_tree STREQUAL "")
            agenda_docs_get(agenda_text ${agenda_tree} text)
            agenda_docs_get(agenda_tree_where ${agenda_tree} where)
            file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/tree.txt "${agenda_text}")
            agenda_debugger_check(tree tree ${agenda_debugging} -DWHERE=${agenda_tree_where}
                                  -DTREE=${CMAKE_CURRENT_BINARY_DIR}/docs/tree.txt
                                  -DWALKER=${CMAKE_CURRENT_LIST_DIR}/tree_${agenda_debugger}.py)
            set_tests_properties(Docs.tree PROPERTIES LABELS ${agenda_debugger})
        endif()
    endif()

    # The walk itself, on a made-up tree, with no debugger: wherever python3 is.
    agenda_check(Debugger.walk walk_check.cmake
                 -DTEST_SCRIPT=${CMAKE_CURRENT_LIST_DIR}/tree_walk_test.py)
    set_tests_properties(Debugger.walk PROPERTIES LABELS python3)
endfunction()
agenda_register_debugger_tests()
