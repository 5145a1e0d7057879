# What the docs show, each block checked as the comment before it says. The blocks are read once,
# by cmake/docs.cmake, and the experiments made by cmake/experiments.cmake; what a check compares a
# run or a compile with is the block itself. A block no check reads fails.

# Each block marked wrongly, and each program whose changes name a place that src/agenda.cpp no
# longer holds, is a failing test that says so. The second is no error of configuring, so that a
# learner who edits src/agenda.cpp can still build it.
foreach(id IN LISTS docs_problems)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/problem-${id}.txt "${docs_${id}_problem}")
    agenda_check(Docs.${docs_${id}_where} docs_check.cmake -DCHECK=problem
                 -DWHERE=${docs_${id}_where}
                 -DPROBLEM=${CMAKE_CURRENT_BINARY_DIR}/docs/problem-${id}.txt)
endforeach()
foreach(name IN LISTS docs_gone)
    list(GET docs_${name}_changes 0 id)
    string(CONCAT problem
           "the program ${name} is not built, because src/agenda.cpp no longer holds the text "
           "that ${docs_${name}_gone} changes. Put src/agenda.cpp back (git restore "
           "src/agenda.cpp), or mend the change in the docs.")
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/${name}.gone "${problem}")
    agenda_check(Docs.${name} docs_check.cmake -DCHECK=problem -DWHERE=${docs_${id}_where}
                 -DPROBLEM=${CMAKE_CURRENT_BINARY_DIR}/docs/${name}.gone)
endforeach()

# The experiments, none of which `all` builds, are built by one test before those that run them,
# side by side; so are the compile errors, where their compiles are recorded (Makefile and Ninja
# generators). Elsewhere each compile error's check builds it alone, and only one build at a time
# may use the build folder.
set(agenda_docs_builds "")
if(docs_experiments)
    list(APPEND agenda_docs_builds experiments)
endif()
if(docs_compile_errors AND agenda_records_compiles)
    list(APPEND agenda_docs_builds experiment_compile_errors)
endif()
if(agenda_docs_builds)
    cmake_host_system_information(RESULT agenda_cores QUERY NUMBER_OF_LOGICAL_CORES)
    add_test(NAME Build.experiments
             COMMAND ${CMAKE_COMMAND} --build ${PROJECT_BINARY_DIR} --config $<CONFIG>
                     --target ${agenda_docs_builds} --parallel ${agenda_cores})
    set_tests_properties(Build.experiments PROPERTIES FIXTURES_SETUP experiments
                                                      RESOURCE_LOCK build-folder)
endif()

# Each experiment writes its block, exactly, and nothing else.
foreach(name IN LISTS docs_experiments)
    set(id ${docs_${name}_output})
    agenda_expected(docs/${name}.txt "${docs_${id}_text}")
    agenda_check(Docs.${name} run_check.cmake -DCHECK=transcript -DWHERE=${docs_${id}_where}
                 -DPROGRAM=$<TARGET_FILE:experiment> -DARGUMENTS=${name}
                 "-DLAUNCHER=${CMAKE_CROSSCOMPILING_EMULATOR}"
                 -DTRANSCRIPT=${CMAKE_CURRENT_BINARY_DIR}/docs/${name}.txt)
    set_tests_properties(Docs.${name} PROPERTIES FIXTURES_REQUIRED experiments)
endforeach()

# Each compile error does not compile, the compiler naming a line of the changed file or of the
# docs, and says what its compiler-says block shows, in the words of the compilers the docs quote.
foreach(name IN LISTS docs_compile_errors)
    list(GET docs_${name}_changes 0 id)
    set(docs "")
    foreach(change IN LISTS docs_${name}_changes)
        list(APPEND docs "${docs_${change}_file}")
    endforeach()
    list(REMOVE_DUPLICATES docs)
    set(words "")
    if(DEFINED docs_${name}_says)
        set(says ${docs_${name}_says})
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/${name}.gcc "${docs_${says}_text}")
        file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/${name}.clang "${docs_${says}_clang}")
        set(words -DSAYS=${docs_${says}_where} -DGCC=${CMAKE_CURRENT_BINARY_DIR}/docs/${name}.gcc
                  -DCLANG=${CMAKE_CURRENT_BINARY_DIR}/docs/${name}.clang)
    endif()
    if(agenda_records_compiles)
        set(compile "-DRECORDS=$<TARGET_OBJECTS:experiment_compile_errors>"
                    -DOBJECT=${name}.cpp${CMAKE_CXX_OUTPUT_EXTENSION})
    else()
        set(compile -DBUILD_DIR=${PROJECT_BINARY_DIR} -DTARGET=experiment_${name}
                    -DCONFIG=$<CONFIG>)
    endif()
    agenda_check(
        Docs.${name} compile_check.cmake -DWHERE=${docs_${id}_where}
        -DSOURCE=${PROJECT_BINARY_DIR}/experiments/${name}.cpp "-DDOCS=${docs}" ${compile}
        ${words} -DCOMPILER=${CMAKE_CXX_COMPILER_ID} -DVERSION=${CMAKE_CXX_COMPILER_VERSION}
        -DGCC_VERSION=${agenda_docs_gcc_version} -DCLANG_VERSION=${agenda_docs_clang_version})
    if(agenda_records_compiles)
        set_tests_properties(Docs.${name} PROPERTIES FIXTURES_REQUIRED experiments)
    else()
        set_tests_properties(Docs.${name} PROPERTIES RESOURCE_LOCK build-folder)
    endif()
endforeach()

# Every command the docs show is one that CI runs. The ids are tested as text: a list of the one
# id 0 would read as false.
if(NOT docs_commands STREQUAL "")
    agenda_command_names(names)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/docs/commands.txt "${names}")
    list(GET docs_commands 0 id)
    agenda_check(Docs.commands docs_check.cmake -DCHECK=commands -DWHERE=${docs_${id}_where}
                 -DCI=${PROJECT_SOURCE_DIR}/.ci/run
                 -DCOMMANDS=${CMAKE_CURRENT_BINARY_DIR}/docs/commands.txt)
endif()
