# What the debuggers show of the run, held to the docs' blocks (debugger_check.cmake says how), on
# main built a second time, unoptimised and with debug information, whatever the build type, with
# the full debug information a Debug build has (CMakeLists.txt says why). Included by
# test/CMakeLists.txt once cmake/docs.cmake has read the docs.
#
# The docs show gdb on libstdc++ and lldb on libc++, and each debugger knows the layout of its
# library only: gdb's view is checked where the build is on libstdc++, lldb's where it is on libc++,
# and the tree on both, through the debugger of the library. A build for another system, or by a
# compiler whose programs gdb and lldb do not read (MSVC), has none of these checks. The debuggers
# are found when the checks run, which skip themselves where one is missing.
set(AGENDA_GDB gdb CACHE STRING "The gdb that the debugger checks run: a name, or a path")
set(AGENDA_LLDB lldb CACHE STRING "The lldb that the debugger checks run: a name, or a path")

# agenda_debugger_check(NAME CHECK ARGS...): the test Docs.NAME, one run of debugger_check.cmake.
function(agenda_debugger_check name check)
    agenda_check(Docs.${name} debugger_check.cmake -DCHECK=${check} ${ARGN}
                 -DSOURCE=${PROJECT_SOURCE_DIR}/src/agenda.cpp)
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

# Every commands block that names a line names the lookup's, whatever the build: the check reads
# only the docs and the source.
set(agenda_breakpoints "")
set(agenda_where "")
foreach(debugger gdb lldb)
    if(DEFINED docs_${debugger}_commands)
        set(id ${docs_${debugger}_commands})
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/${debugger}-commands.txt "${docs_${id}_text}")
        list(APPEND agenda_breakpoints
             -DCOMMANDS_${debugger}=${CMAKE_CURRENT_BINARY_DIR}/docs/${debugger}-commands.txt
             -DWHERE_${debugger}=${docs_${id}_where})
        if(agenda_where STREQUAL "")
            set(agenda_where ${docs_${id}_where})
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
    else()
        set(agenda_debugger "")
    endif()
endif()

if(agenda_debugger)
    add_executable(agenda_debuggable ${PROJECT_SOURCE_DIR}/src/agenda.cpp)
    target_link_libraries(agenda_debuggable PRIVATE agenda_model agenda_warnings)
    target_compile_options(agenda_debuggable
                           PRIVATE -O0 -g ${agenda_full_debug_info})
    string(TOUPPER "${agenda_debugger}" agenda_upper)
    set(agenda_debugging -DDEBUGGER=${agenda_debugger}
                         "-DDEBUGGER_PROGRAM=${AGENDA_${agenda_upper}}"
                         -DPROGRAM=$<TARGET_FILE:agenda_debuggable>)

    set(agenda_commands ${CMAKE_CURRENT_BINARY_DIR}/docs/${agenda_debugger}-commands.txt)
    if(DEFINED docs_${agenda_debugger}_output AND DEFINED docs_${agenda_debugger}_commands)
        set(id ${docs_${agenda_debugger}_output})
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/${agenda_debugger}.txt "${docs_${id}_text}")
        set(commands ${docs_${agenda_debugger}_commands})
        agenda_debugger_check(${agenda_debugger} view ${agenda_debugging}
                              -DWHERE=${docs_${id}_where}
                              -DCOMMANDS_WHERE=${docs_${commands}_where}
                              -DCOMMANDS=${agenda_commands}
                              -DEXPECTED=${CMAKE_CURRENT_BINARY_DIR}/docs/${agenda_debugger}.txt)
        set_tests_properties(Docs.${agenda_debugger} PROPERTIES LABELS ${agenda_debugger})
    endif()
    if(DEFINED docs_tree)
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/tree.txt "${docs_${docs_tree}_text}")
        agenda_debugger_check(tree tree ${agenda_debugging} -DWHERE=${docs_${docs_tree}_where}
                              -DTREE=${CMAKE_CURRENT_BINARY_DIR}/docs/tree.txt
                              -DWALKER=${CMAKE_CURRENT_SOURCE_DIR}/tree_${agenda_debugger}.py)
        set_tests_properties(Docs.tree PROPERTIES LABELS ${agenda_debugger})
    endif()
endif()
