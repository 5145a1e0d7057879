# The exercises of the docs, each a command that tells the learner whether their attempt is right:
# `cmake --build build --target exercise_NAME` compiles exercises/NAME.cpp, the learner's own file
# (a copy of src/agenda.cpp that the first build makes), runs it, and compares what it writes with
# the exercise's block, showing the difference line by line (check.cmake). None is part of `all`,
# and none reads or changes src/agenda.cpp, so an exercise half done breaks neither the run command
# nor the experiments.
#
# Reads: the docs' records (cmake/docs/docs.cmake, loaded), the targets agenda_model,
# agenda_warnings, agenda_quick_build and experiment_headers (the experiments' precompiled header,
# where there is one), CMAKE_CROSSCOMPILING_EMULATOR.
# Gives:
#   agenda_add_exercises(RUNTIME_DIR FOLDER ORIGINAL)   the target exercise_NAME of every
#                               exercise, whose attempt is FOLDER/NAME.cpp, first a copy of
#                               ORIGINAL (src/agenda.cpp), and whose program is
#                               RUNTIME_DIR/exercises/NAME
#   agenda_add_exercise(TARGET NAME RUNTIME_DIR FOLDER ORIGINAL)   one of them, as the target
#                               TARGET: the tests make their own, on a folder of their own
#
# Each target compiles a file of the build, CMakeFiles/exercise_sources/TARGET.cpp, that includes
# the attempt where it exists (attempt.cpp.in): a build never needs a file that the learner has not
# written yet. The check after each build marks that file changed, so that every build of the
# target compiles the attempt again and says whether it is right, even when nothing changed.
include_guard(GLOBAL)

set(agenda_exercises_dir "${CMAKE_CURRENT_LIST_DIR}")

# agenda_exercise_next(VAR NAME): VAR says which exercise comes after NAME in the docs' order, and
# where; or that NAME is the last.
function(agenda_exercise_next var name)
    agenda_docs_list(exercises exercises)
    list(FIND exercises ${name} at)
    math(EXPR at "${at} + 1")
    list(LENGTH exercises count)
    if(at LESS count)
        list(GET exercises ${at} next)
        agenda_docs_program(id ${next} output)
        agenda_docs_get(file ${id} file)
        # The build folder as the learner named it, where it lies in the project's.
        file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${PROJECT_BINARY_DIR}")
        if(folder MATCHES "^\\.\\." OR IS_ABSOLUTE "${folder}")
            set(folder "${PROJECT_BINARY_DIR}")
        endif()
        string(CONCAT text "Next: exercise ${next}, in ${file}: "
               "cmake --build ${folder} --target exercise_${next}")
        # As the docs' commands have it under a multi-configuration generator.
        get_property(multi_config GLOBAL PROPERTY GENERATOR_IS_MULTI_CONFIG)
        if(multi_config)
            string(APPEND text " --config Release")
        endif()
    else()
        set(text "That was the last exercise of the course.")
    endif()
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

function(agenda_add_exercise target name runtime_dir folder original)
    set(made "${PROJECT_BINARY_DIR}/CMakeFiles/exercise_sources")
    set(AGENDA_EXERCISE "${name}")
    set(AGENDA_TARGET "${target}")
    set(AGENDA_ATTEMPT "${name}.cpp")
    # The attempt is found through the include path, which the build's command line carries
    # whatever the folder's name holds (spaces, "#", accented letters).
    configure_file("${agenda_exercises_dir}/attempt.cpp.in" "${made}/${target}.cpp" @ONLY)
    agenda_docs_program(id ${name} output)
    agenda_docs_get(text ${id} text)
    agenda_docs_get(file ${id} file)
    file(WRITE "${made}/${target}.expected" "${text}")
    agenda_exercise_next(next ${name})
    file(WRITE "${made}/${target}.next" "${next}")

    add_executable(${target} EXCLUDE_FROM_ALL "${made}/${target}.cpp")
    # Named NAME in a folder of its own, never at a path that is the target's own name, which a
    # multi-configuration generator's other configurations would take for this one's program.
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${runtime_dir}/exercises"
                                               OUTPUT_NAME "${name}" CXX_CLANG_TIDY "")
    # The attempt's folder first, so that its file is the one found; then src/, for the headers
    # and for src/agenda.cpp while there is no attempt.
    target_include_directories(${target} BEFORE PRIVATE "${folder}")
    target_link_libraries(${target} PRIVATE agenda_model agenda_warnings agenda_quick_build)
    if(TARGET experiment_headers)
        target_precompile_headers(${target} REUSE_FROM experiment_headers)
    endif()
    # A launcher with options of its own stays one argument.
    string(REPLACE ";" "$<SEMICOLON>" launcher "${CMAKE_CROSSCOMPILING_EMULATOR}")
    add_custom_command(
        TARGET ${target} POST_BUILD
        COMMAND "${CMAKE_COMMAND}" "-DNAME=${name}" "-DDOC=${file}"
                "-DPROGRAM=$<TARGET_FILE:${target}>"
                "-DLAUNCHER=${launcher}"
                "-DATTEMPT=${folder}/${name}.cpp" "-DORIGINAL=${original}"
                "-DSOURCE=${made}/${target}.cpp" "-DEXPECTED=${made}/${target}.expected"
                "-DNEXT=${made}/${target}.next" -P "${agenda_exercises_dir}/check.cmake"
        VERBATIM)
endfunction()

function(agenda_add_exercises runtime_dir folder original)
    agenda_docs_list(exercises exercises)
    foreach(name IN LISTS exercises)
        agenda_docs_program(changes ${name} changes)
        agenda_docs_program(fails ${name} fails)
        # An exercise with no solution, or one that does not compile, is a problem of the docs,
        # which their check reports.
        if(changes STREQUAL "" OR fails)
            continue()
        endif()
        agenda_add_exercise(exercise_${name} ${name} "${runtime_dir}" "${folder}" "${original}")
    endforeach()
endfunction()
