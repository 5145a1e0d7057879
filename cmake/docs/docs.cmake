# The docs' engine: README.md, BUILDING.md, CONTRIBUTING.md, then docs/*.md in name order, read
# once into records (read.cmake) and sorted by what checks them (validate.cmake), which a configure
# keeps for the next (cache.cmake). The records are global properties, kept behind the getters
# below, as FetchContent keeps its registry: including this file and reading the docs leaves no
# variable of a block or a program in any scope.
#
# Reads: the docs and nothing else, never a build (but for the records that an earlier configure
# of the same docs kept in it). Included by the top-level CMakeLists.txt, which
# calls agenda_docs_load() before anything asks for a record, and by print.cmake.
# Gives:
#   agenda_docs_load()                    reads and sorts the docs, once (or takes the kept records)
#   agenda_docs_kept(OUT)                 the file in which a configure keeps the records
#   agenda_docs_files(OUT)                the docs read, relative to the project's root
#   agenda_docs_blocks(OUT)               every block's id, in the docs' order (ids are numbers,
#                                         tested as text: the one id 0 reads as false)
#   agenda_docs_get(OUT ID FIELD)         a field of block ID:
#       where     "README.md:LINE", the line of its opening fence (or of a comment that stands
#                 alone, such as a `becomes` change)
#       file      the doc's path relative to the project, docs/NN-name.md for a lesson
#       first     the doc's line where the block's text starts
#       text      its lines, less the indentation of its opening fence; for an output or an
#                 exercise "against the run", the whole of what it stands for (validate.cmake)
#       shown     its lines as the doc shows them, the same as text but for those
#       prose     the doc's text since the block before it
#       fence     its info string; "none" for a comment with no block after it
#       folded    ON where it lies inside <details> ... </details>
#       marker    the comment before it, as it stands
#       kind      what its comment says it is: output, exercise, change, compiler-says,
#                 command, gdb-commands, lldb-commands, tree, not-run; "" for a block with no
#                 comment, "unknown" for one no check reads
#       names     the programs it names (output, exercise: one; change: one or more;
#                 compiler-says: one)
#       how       where a change goes: after, before, in-place-of, becomes
#       place, end  the texts between backticks: the line it goes at, and for
#                 "in place of `TEXT` to `END`", the last line it replaces
#       old, new  for "`OLD` becomes `NEW`"
#       compiler  a compiler-says block's compiler: g++, clang (on libstdc++ and libc++ alike),
#                 "clang on libstdc++" or "clang on libc++"
#       command   a command block's NAME
#       against   ON for an output or an exercise whose block shows only how it differs from the
#                 program's own output, "against the run"
#       problem   how it is marked wrongly, "" if it is not
#   agenda_docs_list(OUT WHAT)            programs (those that changes make, in the order the docs
#                                         first name them), exercises (the programs of exercises,
#                                         in the order of their blocks), commands (the command
#                                         blocks), problems (the blocks marked wrongly)
#   agenda_docs_program(OUT NAME FIELD)   of program NAME (agenda, gdb and lldb among them): changes
#                                         (its blocks, in order), fails (ON for a compile error:
#                                         a program the docs show a compiler's words of), output
#                                         (the block it writes; an exercise's solution, the
#                                         exercise's block), exercise (ON for an exercise's
#                                         solution), says (its compiler-says blocks, in the docs'
#                                         order); "" where it has none
#   agenda_docs_only(OUT KIND)            the one block of KIND gdb-commands, lldb-commands or tree,
#                                         "" if there is none
#   agenda_docs_command(OUT NAME)         the block of the command NAME, "" if there is none
#   agenda_docs_spans(OUT)                every inline code span of the docs' prose, by id, in
#                                         the docs' order
#   agenda_docs_span(OUT ID FIELD)        a field of span ID: where ("README.md:LINE", the line
#                                         it starts on), text (between its backticks, stripped)
#   agenda_docs_gcc_version, agenda_docs_clang_version  the compilers whose words the
#                                         compiler-says blocks show
#   agenda_docs_gdb_version, agenda_docs_lldb_version  the debuggers whose views the output
#                                         blocks of gdb and lldb show
include_guard(GLOBAL)

get_filename_component(agenda_docs_root "${CMAKE_CURRENT_LIST_DIR}/../.." ABSOLUTE)
# The compilers whose words the compiler-says blocks show; on other versions they are not held to
# them.
set(agenda_docs_gcc_version 12)
set(agenda_docs_clang_version 14)
# The debuggers, Debian's, whose views the output blocks of gdb and lldb show.
set(agenda_docs_gdb_version 13)
set(agenda_docs_lldb_version 14)

# The fields of a block that its comment gives, and all of them.
set(agenda_docs_marker_fields kind names how place end old new compiler command against)
set(agenda_docs_block_fields where file first text shown prose fence folded marker problem
                             ${agenda_docs_marker_fields})
set(agenda_docs_program_fields changes fails output exercise says)
# The lists agenda_docs_list() gives, and the kinds of which agenda_docs_only() gives the one block.
set(agenda_docs_lists programs exercises commands problems)
set(agenda_docs_single_kinds gdb-commands lldb-commands tree)

include(${CMAKE_CURRENT_LIST_DIR}/read.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/validate.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/cache.cmake)

# Block records are agenda_docs_block_<id>_<field>, program records agenda_docs_program_<name>_
# <field>: a program named 3 shares nothing with block 3.
function(agenda_docs_block_set id field value)
    set_property(GLOBAL PROPERTY agenda_docs_block_${id}_${field} "${value}")
endfunction()
function(agenda_docs_program_set name field value)
    set_property(GLOBAL PROPERTY agenda_docs_program_${name}_${field} "${value}")
endfunction()
# agenda_docs_program_append(NAME FIELD ID): block ID added to the list FIELD of program NAME.
function(agenda_docs_program_append name field id)
    set_property(GLOBAL APPEND PROPERTY agenda_docs_program_${name}_${field} ${id})
endfunction()

function(agenda_docs_kept var)
    set(${var} "${CMAKE_BINARY_DIR}/CMakeFiles/agenda_docs_records.cmake" PARENT_SCOPE)
endfunction()

function(agenda_docs_load)
    get_property(loaded GLOBAL PROPERTY agenda_docs_loaded)
    if(loaded)
        return()
    endif()
    file(GLOB lessons RELATIVE "${agenda_docs_root}" "${agenda_docs_root}/docs/*.md")
    list(SORT lessons)
    set(files README.md BUILDING.md CONTRIBUTING.md ${lessons})
    # A configure keeps the records in its build folder (cache.cmake); a script has none.
    set(cache "")
    if(NOT CMAKE_SCRIPT_MODE_FILE)
        agenda_docs_kept(cache)
        agenda_docs_cache_key(key "${agenda_docs_root}" ${files})
        agenda_docs_cache_restore("${cache}" ${key} restored)
        if(restored)
            set_property(GLOBAL PROPERTY agenda_docs_loaded ON)
            return()
        endif()
    endif()
    set_property(GLOBAL PROPERTY agenda_docs_files "${files}")
    set_property(GLOBAL PROPERTY agenda_docs_blocks "")
    set_property(GLOBAL PROPERTY agenda_docs_spans "")
    agenda_docs_read("${agenda_docs_root}" ${files})
    agenda_docs_validate()
    if(NOT cache STREQUAL "")
        agenda_docs_cache_save("${cache}" ${key})
    endif()
    set_property(GLOBAL PROPERTY agenda_docs_loaded ON)
endfunction()

function(agenda_docs_files var)
    get_property(files GLOBAL PROPERTY agenda_docs_files)
    set(${var} "${files}" PARENT_SCOPE)
endfunction()

function(agenda_docs_blocks var)
    get_property(blocks GLOBAL PROPERTY agenda_docs_blocks)
    set(${var} "${blocks}" PARENT_SCOPE)
endfunction()

function(agenda_docs_get var id field)
    if(NOT field IN_LIST agenda_docs_block_fields)
        message(FATAL_ERROR "agenda_docs_get: a block has no field \"${field}\"")
    endif()
    get_property(known GLOBAL PROPERTY agenda_docs_block_${id}_where SET)
    if(NOT known)
        message(FATAL_ERROR "agenda_docs_get: no block ${id}")
    endif()
    get_property(value GLOBAL PROPERTY agenda_docs_block_${id}_${field})
    set(${var} "${value}" PARENT_SCOPE)
endfunction()

function(agenda_docs_list var what)
    if(NOT what IN_LIST agenda_docs_lists)
        message(FATAL_ERROR "agenda_docs_list: no list \"${what}\"")
    endif()
    get_property(value GLOBAL PROPERTY agenda_docs_${what})
    set(${var} "${value}" PARENT_SCOPE)
endfunction()

function(agenda_docs_program var name field)
    if(NOT field IN_LIST agenda_docs_program_fields)
        message(FATAL_ERROR "agenda_docs_program: a program has no field \"${field}\"")
    endif()
    get_property(value GLOBAL PROPERTY agenda_docs_program_${name}_${field})
    set(${var} "${value}" PARENT_SCOPE)
endfunction()

function(agenda_docs_only var kind)
    if(NOT kind IN_LIST agenda_docs_single_kinds)
        message(FATAL_ERROR "agenda_docs_only: no single block of kind \"${kind}\"")
    endif()
    get_property(value GLOBAL PROPERTY agenda_docs_only_${kind})
    set(${var} "${value}" PARENT_SCOPE)
endfunction()

function(agenda_docs_command var name)
    get_property(commands GLOBAL PROPERTY agenda_docs_commands)
    set(found "")
    foreach(id IN LISTS commands)
        get_property(command GLOBAL PROPERTY agenda_docs_block_${id}_command)
        if(command STREQUAL name)
            set(found ${id})
        endif()
    endforeach()
    set(${var} "${found}" PARENT_SCOPE)
endfunction()

function(agenda_docs_spans var)
    get_property(spans GLOBAL PROPERTY agenda_docs_spans)
    set(${var} "${spans}" PARENT_SCOPE)
endfunction()

function(agenda_docs_span var id field)
    if(NOT field MATCHES "^(where|text)$")
        message(FATAL_ERROR "agenda_docs_span: a span has no field \"${field}\"")
    endif()
    get_property(value GLOBAL PROPERTY agenda_docs_span_${id}_${field})
    set(${var} "${value}" PARENT_SCOPE)
endfunction()
