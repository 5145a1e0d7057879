# The docs' validation, the second step of cmake/docs/docs.cmake: it sorts the blocks that
# cmake/docs/read.cmake found by what checks them, and finds those marked wrongly.
#
# Reads: the block records, through agenda_docs_get().
# Gives: the lists (programs, exercises, commands, problems), each program's record (its changes,
# whether it fails to compile, its output, whether it is an exercise's solution, and its compiler's
# words), the one block of each kind that the
# debuggers' checks read, and each block's problem; nothing in its caller's scope.

# Names that the docs' checks take for themselves, never a program's: the program itself, the
# debuggers' and the tree's blocks, the tests Docs.commands, Docs.breakpoints and Docs.words, and
# the files and targets of the experiments' build (experiment, experiment_headers).
set(agenda_docs_reserved_names agenda gdb lldb tree commands breakpoints words experiment headers)

# agenda_docs_problem(ID TEXT): block ID is marked wrongly, as TEXT says; the first problem found
# stays.
function(agenda_docs_problem id text)
    agenda_docs_get(problem ${id} problem)
    if(problem STREQUAL "")
        agenda_docs_block_set(${id} problem "${text}")
    endif()
endfunction()

# agenda_docs_validate(): sorts every block read, as the top of this file says.
function(agenda_docs_validate)
    agenda_docs_blocks(blocks)
    set(programs "")
    set(exercises "")
    set(commands "")
    set(command_names "")
    foreach(id IN LISTS blocks)
        foreach(field kind names fence folded marker command)
            agenda_docs_get(${field} ${id} ${field})
        endforeach()
        agenda_docs_get(problem ${id} problem)
        if(problem STREQUAL "" AND kind STREQUAL "")
            agenda_docs_problem(${id} "a fenced block with no comment before it that says how it "
                                      "is checked")
        elseif(NOT kind MATCHES "^(change|compile-error)$" AND fence STREQUAL "none")
            agenda_docs_problem(${id} "a comment that no block follows: <!-- ${marker} -->")
        endif()
        foreach(name IN LISTS names)
            if(name IN_LIST agenda_docs_reserved_names
               AND NOT (kind STREQUAL "output" AND name MATCHES "^(agenda|gdb|lldb)$"))
                agenda_docs_problem(${id} "a program named ${name}, a name the docs' checks keep")
            endif()
        endforeach()
        if(kind STREQUAL "output")
            agenda_docs_program(output ${names} output)
            if(NOT output STREQUAL "")
                agenda_docs_problem(${id} "a second output of ${names}")
            endif()
            agenda_docs_program_set(${names} output ${id})
            # The program's own output is the one shown open.
            if(NOT folded AND NOT names STREQUAL "agenda")
                agenda_docs_problem(${id} "an output, of ${names}, that is not inside <details>")
            endif()
        elseif(kind STREQUAL "exercise")
            # What the exercise asks the learner's attempt to write is what its solution, the
            # program its changes make, must write: the output of that program.
            agenda_docs_program(output ${names} output)
            if(NOT output STREQUAL "")
                agenda_docs_problem(${id} "a second output of ${names}")
            endif()
            agenda_docs_program_set(${names} output ${id})
            agenda_docs_program_set(${names} exercise ON)
            list(APPEND exercises ${names})
        elseif(kind MATCHES "^(change|compile-error)$")
            agenda_docs_get(how ${id} how)
            if(how STREQUAL "becomes" AND NOT fence STREQUAL "none")
                agenda_docs_problem(${id} "a change that says what becomes what, followed by a "
                                          "block")
            elseif(NOT how STREQUAL "becomes" AND fence STREQUAL "none")
                agenda_docs_problem(${id} "a change with no block")
            endif()
            foreach(name IN LISTS names)
                if(NOT name IN_LIST programs)
                    list(APPEND programs ${name})
                endif()
                set_property(GLOBAL APPEND PROPERTY agenda_docs_program_${name}_changes ${id})
                if(kind STREQUAL "compile-error")
                    agenda_docs_program_set(${name} fails ON)
                endif()
            endforeach()
        elseif(kind STREQUAL "compiler-says")
            agenda_docs_get(compiler ${id} compiler)
            agenda_docs_program(says ${names} says)
            foreach(other IN LISTS says)
                agenda_docs_get(other ${other} compiler)
                if(other STREQUAL compiler)
                    agenda_docs_problem(${id} "a second block of what ${compiler} says of ${names}")
                endif()
            endforeach()
            set_property(GLOBAL APPEND PROPERTY agenda_docs_program_${names}_says ${id})
            if(NOT folded)
                agenda_docs_problem(${id} "what ${compiler} says of ${names}, not inside "
                                          "<details>")
            endif()
        elseif(kind STREQUAL "command")
            if(command IN_LIST command_names)
                agenda_docs_problem(${id} "a second command named ${command}")
            endif()
            list(APPEND command_names "${command}")
            list(APPEND commands ${id})
        elseif(kind MATCHES "^(gdb-commands|lldb-commands|tree)$")
            agenda_docs_only(only ${kind})
            if(NOT only STREQUAL "")
                agenda_docs_problem(${id} "a second block of the ${kind}")
            endif()
            set_property(GLOBAL PROPERTY agenda_docs_only_${kind} ${id})
        endif()
    endforeach()

    # What each program must do, and the blocks that belong to nothing.
    foreach(name IN LISTS programs)
        agenda_docs_program(changes ${name} changes)
        agenda_docs_program(fails ${name} fails)
        agenda_docs_program(output ${name} output)
        agenda_docs_program(says ${name} says)
        list(GET changes 0 first)
        agenda_docs_program(exercise ${name} exercise)
        if(exercise)
            # The solution is the answer: shown only to a learner who unfolds it.
            foreach(id IN LISTS changes)
                agenda_docs_get(folded ${id} folded)
                if(NOT folded)
                    agenda_docs_problem(${id} "a solution of the exercise ${name} that is not "
                                              "inside <details>")
                endif()
            endforeach()
        endif()
        if(fails)
            if(NOT output STREQUAL "")
                agenda_docs_problem(${output} "the output of ${name}, which must not compile")
            endif()
            # g++'s words, and clang's: one block for both standard libraries, or one for each.
            set(compilers "")
            foreach(block IN LISTS says)
                agenda_docs_get(compiler ${block} compiler)
                list(APPEND compilers "${compiler}")
            endforeach()
            set(libraries "clang on libstdc++" "clang on libc++")
            set(each_library ON)
            foreach(library IN LISTS libraries)
                if(NOT library IN_LIST compilers)
                    set(each_library OFF)
                endif()
            endforeach()
            if(NOT "g++" IN_LIST compilers)
                agenda_docs_problem(${first} "a compile error of ${name}, with no block of what "
                                             "g++ says (<!-- compiler says: ${name}, g++ -->)")
            elseif("clang" IN_LIST compilers AND ("clang on libstdc++" IN_LIST compilers
                                                  OR "clang on libc++" IN_LIST compilers))
                agenda_docs_problem(${first} "a compile error of ${name}, with a block of what "
                                             "clang says on both libraries and one for one")
            elseif(NOT "clang" IN_LIST compilers AND NOT each_library)
                agenda_docs_problem(${first} "a compile error of ${name}, with no block of what "
                                             "clang says on each standard library: one, "
                                             "<!-- compiler says: ${name}, clang -->, or one "
                                             "for each, \"clang on libstdc++\" and \"clang on "
                                             "libc++\"")
            endif()
        elseif(output STREQUAL "")
            agenda_docs_problem(${first} "changes that make ${name}, whose output the docs never "
                                         "show")
        endif()
    endforeach()
    foreach(id IN LISTS blocks)
        agenda_docs_get(kind ${id} kind)
        agenda_docs_get(names ${id} names)
        if(kind STREQUAL "output" AND NOT names MATCHES "^(agenda|gdb|lldb)$"
           AND NOT names IN_LIST programs)
            agenda_docs_problem(${id} "the output of ${names}, which no change makes")
        elseif(kind STREQUAL "exercise" AND NOT names IN_LIST programs)
            agenda_docs_problem(${id} "the exercise ${names}, with no solution: no change makes "
                                      "${names}")
        elseif(kind STREQUAL "compiler-says")
            agenda_docs_program(fails ${names} fails)
            if(NOT fails)
                agenda_docs_problem(${id} "what the compiler says of ${names}, which no compile "
                                          "error makes")
            endif()
        endif()
    endforeach()
    foreach(debugger gdb lldb)
        agenda_docs_program(output ${debugger} output)
        agenda_docs_only(commands_block ${debugger}-commands)
        if(NOT output STREQUAL "" AND commands_block STREQUAL "")
            agenda_docs_problem(${output} "what ${debugger} shows, with no block of the commands "
                                          "that make it")
        elseif(NOT commands_block STREQUAL "" AND output STREQUAL "")
            agenda_docs_problem(${commands_block}
                                "${debugger} commands whose output the docs never show")
        endif()
    endforeach()

    set(problems "")
    foreach(id IN LISTS blocks)
        agenda_docs_get(problem ${id} problem)
        if(NOT problem STREQUAL "")
            list(APPEND problems ${id})
        endif()
    endforeach()
    set_property(GLOBAL PROPERTY agenda_docs_programs "${programs}")
    set_property(GLOBAL PROPERTY agenda_docs_exercises "${exercises}")
    set_property(GLOBAL PROPERTY agenda_docs_commands "${commands}")
    set_property(GLOBAL PROPERTY agenda_docs_problems "${problems}")
endfunction()
