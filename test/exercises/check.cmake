# Holds an exercise's check (cmake/exercises/check.cmake) to what it promises the learner. One
# check per run of this script:
#
#   cmake -DTEST=<name> -DCHECK=<check> -DNAME=<exercise> [...] -P check.cmake
#
#   judged    CHECKER, the exercise's check, run on UNSOLVED, the unchanged program: it fails, and
#             its difference, read back, gives the lines of EXPECTED (the exercise's block, at
#             WHERE in the docs) and those of TRANSCRIPT (what UNSOLVED writes), with at least one
#             line that differs; run on SOLVED, the experiments' program running the solution: it
#             passes, and names what comes next (NEXT_NAMED)
#   command   the target TARGET of BUILD_DIR, built in CONFIG, with no ATTEMPT: the build makes
#             ATTEMPT, a copy of ORIGINAL, says so, and fails; with SOLUTION as ATTEMPT it passes,
#             saying what NEXT holds; with SOLUTION and one line more, it fails, showing only
#             that line
include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)

require(TEST CHECK NAME)

# lines_of(VAR TEXT): TEXT's lines, each ";" kept as \x01, so that a list holds them.
string(ASCII 1 semicolon)
function(lines_of var text)
    string(REPLACE "\r\n" "\n" text "${text}")
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# difference(VAR SAID): the lines of the difference in what the check SAID, after its line
# "... line by line (...):", each with its mark ("    ", "  - ", "  + ").
function(difference var said)
    lines_of(lines "${said}")
    set(in OFF)
    set(found "")
    foreach(line IN LISTS lines)
        if(in AND line MATCHES "^(    |  - |  \\+ )")
            list(APPEND found "${line}")
        elseif(in)
            set(in OFF)
        elseif(line MATCHES "line by line \\(.*\\):$")
            set(in ON)
        endif()
    endforeach()
    set(${var} "${found}" PARENT_SCOPE)
endfunction()

# sides(DIFFERENCE EXPECTED_VAR WROTE_VAR CHANGED_VAR): the lines of each side that DIFFERENCE
# gives, and its marked lines.
function(sides difference expected_var wrote_var changed_var)
    set(expected "")
    set(wrote "")
    set(changed "")
    foreach(line IN LISTS difference)
        string(SUBSTRING "${line}" 4 -1 text)
        if(line MATCHES "^    ")
            list(APPEND expected "${text}")
            list(APPEND wrote "${text}")
        elseif(line MATCHES "^  - ")
            list(APPEND expected "${text}")
            list(APPEND changed "${line}")
        else()
            list(APPEND wrote "${text}")
            list(APPEND changed "${line}")
        endif()
    endforeach()
    set(${expected_var} "${expected}" PARENT_SCOPE)
    set(${wrote_var} "${wrote}" PARENT_SCOPE)
    set(${changed_var} "${changed}" PARENT_SCOPE)
endfunction()

# build(RESULT SAID): the target built as the learner builds it.
function(build result_var said_var)
    execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --config "${CONFIG}"
                            --target "${TARGET}" RESULT_VARIABLE result OUTPUT_VARIABLE said
                    ERROR_VARIABLE said)
    set(${result_var} "${result}" PARENT_SCOPE)
    set(${said_var} "${said}" PARENT_SCOPE)
endfunction()

# expect_said(WHAT SAID PIECE): SAID holds PIECE.
function(expect_said what said piece)
    string(FIND "${said}" "${piece}" at)
    if(at EQUAL -1)
        fail("${what} should say \"${piece}\", but said:\n${said}")
    endif()
endfunction()

if(CHECK STREQUAL "judged")
    require(WHERE CHECKER UNSOLVED SOLVED EXPECTED NEXT NEXT_NAMED TRANSCRIPT)
    set(scratch "${CMAKE_CURRENT_BINARY_DIR}/${kept}.source")
    file(WRITE "${scratch}" "")
    # A launcher with options of its own, such as env with Wine's settings, stays one argument.
    string(REPLACE ";" "\\;" launcher "${LAUNCHER}")
    set(settings -DNAME=${NAME} -DDOC=${WHERE} "-DLAUNCHER=${launcher}"
                 -DORIGINAL=${CMAKE_CURRENT_LIST_FILE} -DSOURCE=${scratch}
                 -DEXPECTED=${EXPECTED} -DNEXT=${NEXT})
    # The attempt named is only shown, never read: the program is what is judged.
    execute_process(COMMAND "${CMAKE_COMMAND}" ${settings} -DATTEMPT=${UNSOLVED}
                            -DPROGRAM=${UNSOLVED} -P "${CHECKER}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    if(result EQUAL 0)
        fail("the unchanged program passes the exercise ${NAME}, which asks for its output as it "
             "is:\n${said}")
    endif()
    expect_said("the check of the unchanged program" "${said}" "exercise ${NAME}: not right yet")
    difference(shown "${said}")
    sides("${shown}" expected wrote changed)
    file(READ "${EXPECTED}" text)
    lines_of(wanted "${text}")
    file(READ "${TRANSCRIPT}" text)
    lines_of(transcript "${text}")
    expect("the exercise's lines, read from the difference" "${expected}" "${wanted}")
    expect("the unchanged program's lines, read from the difference" "${wrote}" "${transcript}")
    if(changed STREQUAL "")
        fail("the difference marks no line:\n${said}")
    endif()

    execute_process(COMMAND "${CMAKE_COMMAND}" ${settings} -DATTEMPT=${SOLVED}
                            -DPROGRAM=${SOLVED} -DARGUMENTS=${NAME} -P "${CHECKER}"
                    RESULT_VARIABLE result OUTPUT_VARIABLE said ERROR_VARIABLE said)
    expect("the check of the solution: exit status" "${result}" 0)
    expect_said("the check of the solution" "${said}" "exercise ${NAME}: right.")
    expect_said("the check of the solution" "${said}" "${NEXT_NAMED}")
    report("the exercise ${NAME}, at ${WHERE}")

elseif(CHECK STREQUAL "command")
    require(BUILD_DIR CONFIG TARGET ATTEMPT ORIGINAL SOLUTION NEXT)
    get_filename_component(folder "${ATTEMPT}" DIRECTORY)
    file(REMOVE_RECURSE "${folder}")
    file(MAKE_DIRECTORY "${folder}")

    build(result said)
    if(result EQUAL 0)
        fail("with no attempt, the build of ${TARGET} passed:\n${said}")
    endif()
    expect_said("with no attempt, the build" "${said}" "is now a copy of src/agenda.cpp")
    expect_said("with no attempt, the build" "${said}" "exercise ${NAME}: not right yet")
    if(EXISTS "${ATTEMPT}")
        expect_file("the attempt the build made" "${ATTEMPT}" "${ORIGINAL}")
    else()
        fail("with no attempt, the build of ${TARGET} made none:\n${said}")
    endif()

    configure_file("${SOLUTION}" "${ATTEMPT}" COPYONLY)
    build(result said)
    expect("with the solution, the build's exit status" "${result}" 0)
    expect_said("with the solution, the build" "${said}" "exercise ${NAME}: right.")
    file(READ "${NEXT}" next)
    expect_said("with the solution, the build" "${said}" "${next}")

    # One line too many, before the comparison of line 5: the difference is that line alone.
    file(READ "${SOLUTION}" source)
    set(place "    const DataComparator comparatore;")
    string(FIND "${source}" "${place}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${SOLUTION} holds no line \"${place}\" to write a line before")
    endif()
    string(REPLACE "${place}" "    std::cout << \"di troppo\" << std::endl;\n${place}" source
                   "${source}")
    file(WRITE "${ATTEMPT}" "${source}")
    build(result said)
    if(result EQUAL 0)
        fail("with a line too many, the build of ${TARGET} passed:\n${said}")
    endif()
    difference(shown "${said}")
    sides("${shown}" expected wrote changed)
    expect("with a line too many, the lines the difference marks" "${changed}" "  + di troppo")
    report("the command of the exercise ${NAME}")

else()
    message(FATAL_ERROR "unknown check \"${CHECK}\"")
endif()
