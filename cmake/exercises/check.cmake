# The check of a learner's attempt at an exercise, run after each build of its target,
# exercise_NAME (cmake/exercises/exercises.cmake):
#
#   cmake -DNAME=<exercise> -DDOC=<lesson> -DPROGRAM=<program> [-DARGUMENTS=<args>]
#         [-DLAUNCHER=<command;args>]
#         -DATTEMPT=<exercises/NAME.cpp> -DORIGINAL=<src/agenda.cpp> -DSOURCE=<the built file>
#         -DEXPECTED=<file> -DNEXT=<file> -P check.cmake
#
# Where ATTEMPT does not exist yet, it makes it a copy of ORIGINAL, which PROGRAM was built from,
# and says so. Then it runs PROGRAM, the attempt built, and compares what it writes on standard
# output with EXPECTED, the exercise's block, line by line: right when they are the same lines and
# the program exits 0, when it says so and what NEXT holds, the exercise after it; otherwise it
# shows, with its lines, what the attempt wrote against what the exercise expects, and fails.
# Reading a program's text drops the CR of a CR LF, so the check holds on Windows too.
#
# Reads: those files, and the program's output. Gives: the verdict; SOURCE.out and SOURCE.err, what
# the program wrote; exit 1 when the attempt is not right yet. Marks SOURCE changed, so that the
# next build compiles the attempt again and calls this check again.
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/../lines.cmake)

foreach(setting NAME DOC PROGRAM ATTEMPT ORIGINAL SOURCE EXPECTED NEXT)
    if("${${setting}}" STREQUAL "")
        message(FATAL_ERROR "check.cmake needs -D${setting}=...")
    endif()
endforeach()

file(TOUCH "${SOURCE}")
get_filename_component(attempt_name "${ATTEMPT}" NAME)
get_filename_component(attempt_folder "${ATTEMPT}" DIRECTORY)
get_filename_component(attempt_folder "${attempt_folder}" NAME)
set(shown "${attempt_folder}/${attempt_name}")
if(NOT EXISTS "${ATTEMPT}")
    execute_process(COMMAND "${CMAKE_COMMAND}" -E copy "${ORIGINAL}" "${ATTEMPT}"
                    RESULT_VARIABLE copied)
    if(NOT copied EQUAL 0)
        message(FATAL_ERROR "exercise ${NAME}: ${ATTEMPT} could not be made")
    endif()
    message("exercise ${NAME}: there was no ${shown}, so it is now a copy of src/agenda.cpp "
            "(${ATTEMPT}). Write your attempt in it, and build this target again; src/agenda.cpp "
            "stays as it is.")
endif()


# Kept beside SOURCE, which is the exercise's own: one program may run several exercises' solutions.
set(out "${SOURCE}.out")
set(err "${SOURCE}.err")
execute_process(COMMAND ${LAUNCHER} "${PROGRAM}" ${ARGUMENTS} RESULT_VARIABLE result
                OUTPUT_FILE "${out}" ERROR_FILE "${err}")
file(READ "${out}" written)
file(READ "${EXPECTED}" expected)
file(READ "${NEXT}" next)
agenda_lines(wrote "${written}")
agenda_lines(wanted "${expected}")
string(REPLACE "\r\n" "\n" plain "${written}")

if(plain STREQUAL expected AND result STREQUAL "0")
    list(LENGTH wanted count)
    message("exercise ${NAME}: right. ${shown} writes the ${count} lines that ${DOC} asks for. "
            "${next}")
    return()
endif()

# The longest run of lines common to both, from each pair of places to the ends (lcs_I_J), then
# the walk from the starts: a common line is shown as it is, a line only the exercise expects
# with "-", a line only the attempt wrote with "+".
list(LENGTH wanted m)
list(LENGTH wrote n)
foreach(back_i RANGE 0 ${m})
    math(EXPR i "${m} - ${back_i}")
    foreach(back_j RANGE 0 ${n})
        math(EXPR j "${n} - ${back_j}")
        if(i EQUAL m OR j EQUAL n)
            set(lcs_${i}_${j} 0)
            continue()
        endif()
        list(GET wanted ${i} a)
        list(GET wrote ${j} b)
        math(EXPR i1 "${i} + 1")
        math(EXPR j1 "${j} + 1")
        if(a STREQUAL b)
            math(EXPR lcs_${i}_${j} "${lcs_${i1}_${j1}} + 1")
        elseif(lcs_${i1}_${j} LESS lcs_${i}_${j1})
            set(lcs_${i}_${j} ${lcs_${i}_${j1}})
        else()
            set(lcs_${i}_${j} ${lcs_${i1}_${j}})
        endif()
    endforeach()
endforeach()
set(report "")
set(i 0)
set(j 0)
while(i LESS m OR j LESS n)
    set(a "")
    set(b "")
    if(i LESS m)
        list(GET wanted ${i} a)
    endif()
    if(j LESS n)
        list(GET wrote ${j} b)
    endif()
    math(EXPR i1 "${i} + 1")
    math(EXPR j1 "${j} + 1")
    if(i LESS m AND j LESS n AND a STREQUAL b)
        agenda_line(line "${a}")
        string(APPEND report "\n    ${line}")
        set(i ${i1})
        set(j ${j1})
    elseif(j EQUAL n OR (i LESS m AND NOT lcs_${i1}_${j} LESS lcs_${i}_${j1}))
        agenda_line(line "${a}")
        string(APPEND report "\n  - ${line}")
        set(i ${i1})
    else()
        agenda_line(line "${b}")
        string(APPEND report "\n  + ${line}")
        set(j ${j1})
    endif()
endwhile()

set(verdict "exercise ${NAME}: not right yet.")
if(NOT result STREQUAL "0")
    string(APPEND verdict " ${shown} ended with ${result}, not 0.")
endif()
if(plain STREQUAL expected)
    string(APPEND verdict " Its lines are the ones ${DOC} asks for.")
else()
    if(NOT plain STREQUAL "" AND NOT plain MATCHES "\n$")
        string(APPEND verdict " Its last line has no line end.")
    endif()
    string(APPEND verdict "\nWhat ${shown} writes against what ${DOC} asks for, line by line"
           " (- a line it should write and does not, + a line it writes and should not):"
           "${report}")
endif()
file(READ "${err}" errors)
if(NOT errors STREQUAL "")
    string(APPEND verdict "\nOn standard error it wrote:\n${errors}")
endif()
message("${verdict}")
if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.29)
    cmake_language(EXIT 1)
endif()
message(FATAL_ERROR "${shown} is not right yet.")
