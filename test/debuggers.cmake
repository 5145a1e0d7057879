# What gdb and lldb show of the run, and the tree they walk (debugger_check.cmake).

# agenda_debugger_check(NAME ID CHECK ARGS...): the test Docs.NAME, one run of debugger_check.cmake
# on the block ID.
function(agenda_debugger_check name id check)
    agenda_check(Docs.${name} debugger_check.cmake -DCHECK=${check} -DWHERE=${docs_${id}_where}
                 "-DLAUNCHER=${CMAKE_CROSSCOMPILING_EMULATOR}" ${ARGN})
endfunction()

# What the debuggers show of the run, on main built a second time, unoptimised and with debug
# information, whatever the build type, with clang's -fstandalone-debug as a Debug build has it
# (CMakeLists.txt says why). The docs show gdb on libstdc++ and lldb on libc++.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles(
    "#include <cstddef>\n#ifndef _LIBCPP_VERSION\n#error\n#endif\nint main() {}" AGENDA_ON_LIBCXX)
if(AGENDA_ON_LIBCXX)
    set(agenda_library libc++)
else()
    set(agenda_library libstdc++)
endif()
if(CMAKE_CROSSCOMPILING)
    set(agenda_debuggee -DPROGRAM=none "-DREASON=the programs are built for another system")
elseif(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" OR MSVC)
    set(agenda_debuggee -DPROGRAM=none
                        "-DREASON=gdb and lldb do not read what this compiler builds")
else()
    add_executable(agenda_debuggable ${PROJECT_SOURCE_DIR}/src/agenda.cpp)
    target_link_libraries(agenda_debuggable PRIVATE agenda_model agenda_warnings)
    target_compile_options(agenda_debuggable
                           PRIVATE -O0 -g $<$<CXX_COMPILER_ID:Clang>:-fstandalone-debug>)
    set(agenda_debuggee -DPROGRAM=$<TARGET_FILE:agenda_debuggable>)
endif()
foreach(debugger gdb lldb)
    if(DEFINED docs_${debugger}_output AND DEFINED docs_${debugger}_commands)
        set(id ${docs_${debugger}_output})
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/${debugger}.txt "${docs_${id}_text}")
        set(commands ${docs_${debugger}_commands})
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/${debugger}-commands.txt
             "${docs_${commands}_text}")
        set(debuggee ${agenda_debuggee})
        if(debugger STREQUAL "lldb" AND NOT AGENDA_ON_LIBCXX AND NOT CMAKE_CROSSCOMPILING)
            set(debuggee -DPROGRAM=none "-DREASON=the docs show lldb on libc++, not on libstdc++")
        endif()
        agenda_debugger_check(${debugger} ${id} debugger -DDEBUGGER=${debugger} ${debuggee}
                          -DCOMMANDS=${CMAKE_CURRENT_BINARY_DIR}/docs/${debugger}-commands.txt
                          -DEXPECTED=${CMAKE_CURRENT_BINARY_DIR}/docs/${debugger}.txt
                          -DSOURCE=${PROJECT_SOURCE_DIR}/src/agenda.cpp)
    endif()
endforeach()
if(DEFINED docs_tree)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/tree.txt "${docs_${docs_tree}_text}")
    agenda_debugger_check(tree ${docs_tree} tree ${agenda_debuggee} -DLIBRARY=${agenda_library}
                      -DTREE=${CMAKE_CURRENT_BINARY_DIR}/docs/tree.txt
                      -DWALKER_GDB=${CMAKE_CURRENT_SOURCE_DIR}/tree_gdb.py
                      -DWALKER_LLDB=${CMAKE_CURRENT_SOURCE_DIR}/tree_lldb.py
                      -DSOURCE=${PROJECT_SOURCE_DIR}/src/agenda.cpp)
endif()

