# The built program, run as a separate process and judged from outside (check.cmake).
#
# Reads: the targets agenda, agenda_main, agenda_warnings, agenda_quick_build and
# experiment_headers, the docs' block of what the program writes and the text before it
# (cmake/docs/docs.cmake), CMAKE_CROSSCOMPILING_EMULATOR, AGENDA_MEMCHECK, AGENDA_NATIVE_DLL (a
# Windows toolchain's runtime) and what test/lib/register.cmake gives.
# Gives: the tests Run.*, each labelled with what it needs where it may be skipped for the lack
# of it; the targets agenda_failing_alloc and agenda_flush_check.

# The program's own main, unchanged, with every allocation counted and one of them refused on
# request. Only this test build reads the environment; MSVC's runtime would rather it used
# _dupenv_s, which no other runtime has.
# Registered from a function, so that no loop's variable is left in test/'s scope.
function(agenda_register_run_tests)
    add_executable(agenda_failing_alloc ${CMAKE_CURRENT_LIST_DIR}/failing_alloc.cpp)
    target_link_libraries(agenda_failing_alloc PRIVATE agenda_main agenda_warnings
                                                       agenda_quick_build)
    if(MSVC)
        target_compile_definitions(agenda_failing_alloc PRIVATE _CRT_SECURE_NO_WARNINGS)
    endif()

    # The program's own main, unchanged, with its standard output watched for lines left unflushed.
    add_executable(agenda_flush_check ${CMAKE_CURRENT_LIST_DIR}/flush_check.cpp)
    target_link_libraries(agenda_flush_check PRIVATE agenda_main agenda_warnings agenda_quick_build)
    # Most of its compile is <iostream>, which the experiments' header holds, made as it is built.
    if(TARGET experiment_headers)
        target_precompile_headers(agenda_flush_check REUSE_FROM experiment_headers)
    endif()

    # What the program writes, byte for byte: the five lines that README.md shows, and the report
    # of a failed write.
    agenda_docs_program(agenda_output agenda output)
    if(agenda_output STREQUAL "")
        message(FATAL_ERROR "README.md shows no block marked <!-- output: agenda -->: the checks "
                            "of the program compare what it writes with that block.")
    endif()
    agenda_docs_get(agenda_transcript ${agenda_output} text)
    agenda_expected(transcript.txt "${agenda_transcript}")
    file(READ ${CMAKE_CURRENT_LIST_DIR}/write_error.txt agenda_write_error)
    agenda_expected(write_error.txt "${agenda_write_error}")

    # The size the README gives, before the block: N bytes with LF ends, (M bytes on Windows, with
    # CR LF; every complete run is held to the one of the system the program is built for.
    agenda_docs_get(agenda_prose ${agenda_output} prose)
    agenda_docs_get(agenda_where ${agenda_output} where)
    if(NOT agenda_prose MATCHES "([0-9]+) bytes \\(([0-9]+) bytes on Windows")
        message(FATAL_ERROR "${agenda_where}: the text before the block of what the program writes "
                            "gives no size, as \"N bytes (M bytes on Windows\"")
    endif()
    if(agenda_line_end STREQUAL "CRLF")
        set(agenda_bytes ${CMAKE_MATCH_2})
    else()
        set(agenda_bytes ${CMAKE_MATCH_1})
    endif()

    # agenda_run_check(NAME CHECK TARGET [LAUNCHER...]): the test Run.NAME, one run of check.cmake.
    # The launcher defaults to the toolchain's emulator, empty for a native build.
    function(agenda_run_check name check target)
        set(launcher ${ARGN})
        if(NOT launcher)
            set(launcher ${CMAKE_CROSSCOMPILING_EMULATOR})
        endif()
        agenda_check(
            Run.${name} check.cmake -DCHECK=${check} -DPROGRAM=$<TARGET_FILE:${target}>
            "-DLAUNCHER=${launcher}" -DTRANSCRIPT=${CMAKE_CURRENT_BINARY_DIR}/transcript.txt
            -DWRITE_ERROR=${CMAKE_CURRENT_BINARY_DIR}/write_error.txt "-DABORTED=${agenda_aborted}"
            -DFULL_DEVICE=${agenda_full_device} -DTERMINATE_NAMES=${agenda_terminate_names}
            -DNATIVE_DLL=${AGENDA_NATIVE_DLL} -DBYTES=${agenda_bytes}
            "-DBYTES_WHERE=${agenda_where}")
    endfunction()

    agenda_run_check(WritesTheTranscriptAndExitsZero transcript agenda)
    agenda_run_check(FlushesEveryLineAsItEnds transcript agenda_flush_check)
    agenda_run_check(ReportsAFullStandardOutput full-output agenda)
    set_tests_properties(Run.ReportsAFullStandardOutput PROPERTIES LABELS dev-full)
    agenda_run_check(ReportsAClosedStandardOutput closed-output agenda)
    set_tests_properties(Run.ReportsAClosedStandardOutput PROPERTIES LABELS sh)
    agenda_run_check(AbortsCleanlyWhenMemoryRunsOutAtAnyAllocation memory agenda_failing_alloc)
    if(AGENDA_NATIVE_DLL)
        # Wine has a builtin of its own for each of Windows' DLLs, and falls back to it quietly.
        agenda_run_check(LoadsTheRuntimeBesideIt native-dll agenda)
        set_tests_properties(Run.LoadsTheRuntimeBesideIt PROPERTIES LABELS ucrtbase)
    endif()

    if(AGENDA_MEMCHECK)
        # No memory error and nothing lost, and still the transcript.
        find_program(VALGRIND_PATH valgrind REQUIRED)
        agenda_run_check(
            IsCleanUnderMemcheck transcript agenda ${VALGRIND_PATH} --quiet --error-exitcode=99
            --leak-check=full --show-leak-kinds=definite,indirect,possible
            --errors-for-leak-kinds=definite,indirect,possible)
        set_tests_properties(Run.IsCleanUnderMemcheck PROPERTIES LABELS valgrind)
    endif()
endfunction()
agenda_register_run_tests()
