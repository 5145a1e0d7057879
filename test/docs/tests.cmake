# What the docs show, each block checked as the comment before it says: the experiments'
# transcripts (test/run/check.cmake), the compile errors (compile_check.cmake), the commands, the
# prose's commands and the blocks marked wrongly (check.cmake). What a check compares a run or a
# compile with is the block itself.
#
# Reads: the docs' records and the compilers whose words they quote (cmake/docs/docs.cmake), the
# experiments' targets and lists (cmake/experiments/experiments.cmake), the exercises' names,
# CMAKE_CROSSCOMPILING_EMULATOR, the compiler's id and version, and what test/lib/register.cmake
# gives.
# Gives: the tests Docs.* of the docs' blocks and of the prose's commands, Docs.words, which holds
# the compile errors' check to its rules, Docs.diffs and Docs.cache, which hold the reader of
# diffs and the kept records to theirs, Build.experiments, which builds what they run, and
# Build.experiment_NAME, a learner's build of one compile error.

# Registered from a function, so that no loop's variable is left in test/'s scope.
function(agenda_register_docs_tests)
    agenda_docs_list(agenda_problems problems)
    agenda_experiments(agenda_built built)
    agenda_experiments(agenda_compile_errors compile-errors)
    agenda_experiments(agenda_gone gone)
    agenda_experiments(agenda_records records)

    # agenda_docs_where_of(VAR NAME): VAR is where the docs first name program NAME.
    function(agenda_docs_where_of var name)
        agenda_docs_program(changes ${name} changes)
        list(GET changes 0 first)
        agenda_docs_get(where ${first} where)
        set(${var} "${where}" PARENT_SCOPE)
    endfunction()

    # Each block marked wrongly, and each program whose changes name a place that src/agenda.cpp no
    # longer holds, is a failing test that says so. The second is no error of configuring, so that a
    # learner who edits src/agenda.cpp can still build it.
    foreach(id IN LISTS agenda_problems)
        agenda_docs_get(where ${id} where)
        agenda_docs_get(problem ${id} problem)
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/problem-${id}.txt "${problem}")
        agenda_check(Docs.${where} check.cmake -DCHECK=problem -DWHERE=${where}
                     -DPROBLEM=${CMAKE_CURRENT_BINARY_DIR}/docs/problem-${id}.txt)
    endforeach()
    foreach(name IN LISTS agenda_gone)
        agenda_experiments(gone gone ${name})
        agenda_docs_where_of(where ${name})
        string(CONCAT problem
               "the program ${name} is not built, because src/agenda.cpp no longer holds the "
               "text that ${gone} changes. Put src/agenda.cpp back (git restore "
               "src/agenda.cpp), or mend the change in the docs.")
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/${name}.gone "${problem}")
        agenda_check(Docs.${name} check.cmake -DCHECK=problem -DWHERE=${where}
                     -DPROBLEM=${CMAKE_CURRENT_BINARY_DIR}/docs/${name}.gone)
    endforeach()

    # The experiments, none of which `all` builds, are built by one test before those that run them,
    # side by side; so are the compile errors, where their compiles are recorded (Makefile and Ninja
    # generators), the launcher told to let the build go on. Elsewhere each compile error's check
    # builds it alone, and only one build at a time may use the build folder.
    # Without recorded compiles, the build leaves the compile errors to their checks.
    if(agenda_records)
        set(agenda_docs_builds experiments_all)
    elseif(NOT agenda_built STREQUAL "")
        set(agenda_docs_builds experiment)
    else()
        set(agenda_docs_builds "")
    endif()
    if(agenda_docs_builds)
        agenda_cores(agenda_cores)
        add_test(NAME Build.experiments
                 COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --config $<CONFIG>
                         --target ${agenda_docs_builds} --parallel ${agenda_cores})
        set_tests_properties(
            Build.experiments PROPERTIES FIXTURES_SETUP experiments RESOURCE_LOCK build-folder
                                         ENVIRONMENT AGENDA_COMPILE_ERRORS_GO_ON=1)
    endif()

    # Each experiment writes its block, exactly, and nothing else: one test for each doc, Docs.DOC
    # (Docs.05-looking-up), which runs every experiment whose block the doc holds, and names each
    # that fails by its block's place. One process of the check for a doc rather than for each
    # block: the check's start costs more than the run it judges.
    set(agenda_output_docs "")
    foreach(name IN LISTS agenda_built)
        agenda_docs_program(id ${name} output)
        agenda_docs_get(where ${id} where)
        agenda_docs_get(file ${id} file)
        agenda_docs_get(text ${id} text)
        agenda_expected(docs/${name}.txt "${text}")
        get_filename_component(doc "${file}" NAME_WE)
        if(NOT doc IN_LIST agenda_output_docs)
            list(APPEND agenda_output_docs ${doc})
            set(agenda_names_${doc} "")
            set(agenda_places_${doc} "")
        endif()
        list(APPEND agenda_names_${doc} ${name})
        list(APPEND agenda_places_${doc} ${where})
    endforeach()
    foreach(doc IN LISTS agenda_output_docs)
        agenda_check(Docs.${doc} ../run/check.cmake -DCHECK=transcripts
                     -DPROGRAM=$<TARGET_FILE:experiment> "-DEXPERIMENTS=${agenda_names_${doc}}"
                     "-DPLACES=${agenda_places_${doc}}"
                     "-DLAUNCHER=${CMAKE_CROSSCOMPILING_EMULATOR}"
                     -DTRANSCRIPT=${CMAKE_CURRENT_BINARY_DIR}/docs)
        set_tests_properties(Docs.${doc} PROPERTIES FIXTURES_REQUIRED experiments)
    endforeach()

    # The standard library whose words of clang a compile error's check holds the build to.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND agenda_compile_errors)
        agenda_standard_library(agenda_docs_library)
    else()
        set(agenda_docs_library none)
    endif()

    # agenda_compile_error_check(TEST NAME HOW...): the test TEST, which holds the compile error
    # NAME to what the docs say of it, the compiler's words taken as HOW says (compile_check.cmake).
    function(agenda_compile_error_check test name)
        agenda_docs_where_of(where ${name})
        agenda_docs_program(changes ${name} changes)
        set(docs "")
        foreach(change IN LISTS changes)
            agenda_docs_get(file ${change} file)
            list(APPEND docs "${file}")
        endforeach()
        list(REMOVE_DUPLICATES docs)
        # The words of the compiler of this build: g++'s, or clang's on the standard library it is
        # on, where the docs show one block for each, and otherwise its one block for both.
        set(words "")
        agenda_docs_program(says ${name} says)
        foreach(block IN LISTS says)
            agenda_docs_get(compiler ${block} compiler)
            if((compiler STREQUAL "g++" AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
               OR compiler STREQUAL "clang on ${agenda_docs_library}"
               OR (compiler STREQUAL "clang" AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
                agenda_docs_get(text ${block} text)
                agenda_docs_get(says_where ${block} where)
                file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/${name}.says "${text}")
                set(words -DSAYS=${says_where} -DWORDS=${CMAKE_CURRENT_BINARY_DIR}/docs/${name}.says
                          "-DWORDS_OF=${compiler}")
            endif()
        endforeach()
        agenda_check(
            ${test} compile_check.cmake -DWHERE=${where}
            -DSOURCE=${PROJECT_BINARY_DIR}/experiments/${name}.cpp "-DDOCS=${docs}" ${ARGN} ${words}
            -DCOMPILER=${CMAKE_CXX_COMPILER_ID} -DVERSION=${CMAKE_CXX_COMPILER_VERSION}
            -DGCC_VERSION=${agenda_docs_gcc_version} -DCLANG_VERSION=${agenda_docs_clang_version})
    endfunction()

    # Each compile error does not compile, the compiler naming a line of the changed file or of the
    # docs, and says what the docs' block of this build's compiler shows, in the words of the
    # compilers the docs quote.
    foreach(name IN LISTS agenda_compile_errors)
        if(agenda_records)
            # Its compile in the tests' build, the one object of build/experiments/NAME.cpp.
            set(object "$<TARGET_OBJECTS:experiment_compile_errors>")
            agenda_compile_error_check(Docs.${name} ${name}
                                       "-DOBJECT=$<FILTER:${object},INCLUDE,/${name}[.]cpp[.][^/]+$>")
            set_tests_properties(Docs.${name} PROPERTIES FIXTURES_REQUIRED experiments)
        else()
            agenda_compile_error_check(Docs.${name} ${name} -DBUILD_DIR=${PROJECT_BINARY_DIR}
                                       -DTARGET=experiment_${name} -DCONFIG=$<CONFIG>)
            set_tests_properties(Docs.${name} PROPERTIES RESOURCE_LOCK build-folder)
        endif()
    endforeach()
    # Where the compiles are recorded, the learner's own build of one compile error, which goes
    # through the same launcher, still fails with what the compiler says: the first the docs show.
    if(agenda_records AND NOT agenda_compile_errors STREQUAL "")
        list(GET agenda_compile_errors 0 agenda_first_error)
        agenda_compile_error_check(Build.experiment_${agenda_first_error} ${agenda_first_error}
                                   -DBUILD_DIR=${PROJECT_BINARY_DIR}
                                   -DTARGET=experiment_${agenda_first_error} -DCONFIG=$<CONFIG>)
        agenda_builds_after_experiments(Build.experiment_${agenda_first_error})
    endif()

    # The compile errors' check itself, on made-up compiles of g++ and clang: it fails a block that
    # leaves out the headline, cuts a line short or puts the lines out of order.
    agenda_check(Docs.words words_check.cmake
                 -DCHECK_SCRIPT=${CMAKE_CURRENT_LIST_DIR}/compile_check.cmake)
    # The reader of a change shown as a diff, on made-up diffs of a made-up file.
    agenda_check(Docs.diffs diff_check.cmake
                 -DSOURCE_SCRIPT=${PROJECT_SOURCE_DIR}/cmake/experiments/source.cmake)
    # The records a configure keeps for the next, taken back as they were kept: this configure's
    # own, and made-up ones.
    agenda_docs_kept(agenda_kept)
    agenda_check(Docs.cache cache_check.cmake
                 -DDOCS_SCRIPT=${PROJECT_SOURCE_DIR}/cmake/docs/docs.cmake -DRECORDS=${agenda_kept})

    # Every command of the prose, inline code that names an experiment (`build/experiment NAME`) or
    # a target (`--target NAME`), names one there is. Each kind is the regular expression that finds
    # its name and the names there are, from the records of the docs and of their experiments; a new
    # kind is one more of each. A name written in capitals, NAME, stands for any.
    set(agenda_prose_kinds experiment target)
    set(agenda_prose_experiment "build[/\\]experiment +([A-Za-z0-9_-]+)")
    set(agenda_prose_target "--target +([A-Za-z0-9_-]+)")
    agenda_docs_list(agenda_programs programs)
    set(agenda_prose_experiment_names "")
    foreach(name IN LISTS agenda_programs)
        agenda_docs_program(fails ${name} fails)
        if(NOT fails)
            list(APPEND agenda_prose_experiment_names ${name})
        endif()
    endforeach()
    agenda_experiments(agenda_prose_target_names targets)
    # The learners' exercises' targets, exercise_NAME (cmake/exercises/exercises.cmake).
    agenda_docs_list(agenda_exercises exercises)
    list(TRANSFORM agenda_exercises PREPEND exercise_)
    list(APPEND agenda_prose_target_names ${agenda_exercises})

    agenda_docs_spans(agenda_spans)
    set(agenda_prose_places "")
    foreach(id IN LISTS agenda_spans)
        agenda_docs_span(text ${id} text)
        foreach(kind IN LISTS agenda_prose_kinds)
            string(REGEX MATCHALL "${agenda_prose_${kind}}" commands "${text}")
            foreach(command IN LISTS commands)
                string(REGEX REPLACE "^${agenda_prose_${kind}}$" "\\1" name "${command}")
                if(name MATCHES "[A-Z]" OR name IN_LIST agenda_prose_${kind}_names)
                    continue()
                endif()
                agenda_docs_span(where ${id} where)
                string(MAKE_C_IDENTIFIER "${where}" place)
                if(NOT where IN_LIST agenda_prose_places)
                    list(APPEND agenda_prose_places "${where}")
                    set(agenda_prose_${place} "")
                endif()
                string(APPEND agenda_prose_${place} "`${text}` names the ${kind} ${name}, and "
                       "there is no ${kind} of that name. ")
            endforeach()
        endforeach()
    endforeach()
    foreach(where IN LISTS agenda_prose_places)
        string(MAKE_C_IDENTIFIER "${where}" place)
        string(STRIP "${agenda_prose_${place}}" problem)
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/prose-${place}.txt "${problem}")
        agenda_check(Docs.${where} check.cmake -DCHECK=problem -DWHERE=${where}
                     -DPROBLEM=${CMAKE_CURRENT_BINARY_DIR}/docs/prose-${place}.txt)
    endforeach()

    # Every command the docs show is one that a stage of CI declares it runs (--docs "NAME;..."),
    # and every command a stage declares is one the docs show. The ids are tested as text: a list of
    # the one id 0 would read as false.
    agenda_docs_list(agenda_commands commands)
    if(NOT agenda_commands STREQUAL "")
        set(agenda_names "")
        foreach(id IN LISTS agenda_commands)
            agenda_docs_get(name ${id} command)
            string(APPEND agenda_names "${name}\n")
        endforeach()
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/commands.txt "${agenda_names}")
        list(GET agenda_commands 0 agenda_first_command)
        agenda_docs_get(agenda_where ${agenda_first_command} where)
        agenda_check(Docs.commands check.cmake -DCHECK=commands -DWHERE=${agenda_where}
                     -DCI=${PROJECT_SOURCE_DIR}/.ci/run
                     -DCOMMANDS=${CMAKE_CURRENT_BINARY_DIR}/docs/commands.txt)
    endif()
endfunction()
agenda_register_docs_tests()
