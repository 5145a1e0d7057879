# The exercises' checks. That each exercise's solution writes the exercise's block is
# Docs.DOC of its lesson (test/docs/tests.cmake), the solution being one of the experiments. Here:
#
#   Exercises.NAME          the exercise's check judges the unchanged program, build/agenda, not
#                           right, with a difference whose lines are the block's and the
#                           program's; and the solution right, naming the exercise after it
#   Build.exercise_NAME     for the first exercise, the learner's command itself, on a folder of
#                           attempts of the tests' own: the first build makes the attempt, a copy
#                           of src/agenda.cpp, and fails; the solution passes; the solution with a
#                           line too many fails, showing that one line
#
# Reads: the docs' records, the experiments' lists, the targets agenda and experiment,
# cmake/exercises/exercises.cmake, whose agenda_add_exercise() makes the tests' own target, and
# what test/lib/register.cmake gives.
# Gives: those tests, and the target test_exercise_NAME.

# Registered from a function, so that no loop's variable is left in test/'s scope.
function(agenda_register_exercises_tests)
    agenda_docs_list(agenda_exercises exercises)
    agenda_experiments(agenda_built built)
    agenda_docs_program(agenda_output agenda output)
    agenda_docs_get(agenda_transcript ${agenda_output} text)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/exercises/agenda.txt "${agenda_transcript}")
    set(agenda_made ${PROJECT_BINARY_DIR}/CMakeFiles/exercise_sources)
    set(agenda_first_exercise "")
    foreach(name IN LISTS agenda_exercises)
        if(NOT TARGET exercise_${name} OR NOT name IN_LIST agenda_built)
            continue() # a problem of the docs, or a solution whose place is gone: Docs.NAME says so
        endif()
        if(agenda_first_exercise STREQUAL "")
            set(agenda_first_exercise ${name})
        endif()
        # What comes next, as the tests read the docs' order for themselves.
        list(FIND agenda_exercises ${name} agenda_at)
        math(EXPR agenda_at "${agenda_at} + 1")
        list(LENGTH agenda_exercises agenda_count)
        if(agenda_at LESS agenda_count)
            list(GET agenda_exercises ${agenda_at} agenda_next)
            set(agenda_next "Next: exercise ${agenda_next},")
        else()
            set(agenda_next "That was the last exercise")
        endif()
        agenda_docs_program(agenda_id ${name} output)
        agenda_docs_get(agenda_where ${agenda_id} where)
        agenda_check(
            Exercises.${name} check.cmake -DCHECK=judged -DNAME=${name} -DWHERE=${agenda_where}
            -DCHECKER=${PROJECT_SOURCE_DIR}/cmake/exercises/check.cmake
            -DUNSOLVED=$<TARGET_FILE:agenda> -DSOLVED=$<TARGET_FILE:experiment>
            "-DLAUNCHER=${CMAKE_CROSSCOMPILING_EMULATOR}"
            -DEXPECTED=${agenda_made}/exercise_${name}.expected
            -DNEXT=${agenda_made}/exercise_${name}.next "-DNEXT_NAMED=${agenda_next}"
            -DTRANSCRIPT=${CMAKE_CURRENT_BINARY_DIR}/exercises/agenda.txt)
        set_tests_properties(Exercises.${name} PROPERTIES FIXTURES_REQUIRED experiments)
    endforeach()

    # The learner's command, on the first exercise: the same target as theirs, but for a folder of
    # attempts in the build, so that the tests never touch exercises/.
    if(NOT agenda_first_exercise STREQUAL "")
        set(agenda_name ${agenda_first_exercise})
        set(agenda_attempts ${CMAKE_CURRENT_BINARY_DIR}/exercises/attempts)
        agenda_add_exercise(test_exercise_${agenda_name} ${agenda_name}
                            "${CMAKE_CURRENT_BINARY_DIR}" "${agenda_attempts}"
                            "${PROJECT_SOURCE_DIR}/src/agenda.cpp")
        agenda_check(
            Build.exercise_${agenda_name} check.cmake -DCHECK=command -DNAME=${agenda_name}
            -DBUILD_DIR=${PROJECT_BINARY_DIR} -DCONFIG=$<CONFIG>
            -DTARGET=test_exercise_${agenda_name}
            -DATTEMPT=${agenda_attempts}/${agenda_name}.cpp
            -DORIGINAL=${PROJECT_SOURCE_DIR}/src/agenda.cpp
            -DSOLUTION=${PROJECT_BINARY_DIR}/experiments/${agenda_name}.cpp
            -DNEXT=${agenda_made}/exercise_${agenda_name}.next)
        agenda_builds_after_experiments(Build.exercise_${agenda_name})
    endif()
endfunction()
agenda_register_exercises_tests()
