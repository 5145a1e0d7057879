# The built program, run as a separate process and judged from outside (run_check.cmake).

# The program's own main, unchanged, with every allocation counted and one of them refused on
# request. Only this test build reads the environment; MSVC's runtime would rather it used
# _dupenv_s, which no other runtime has.
add_executable(agenda_failing_alloc failing_alloc.cpp)
target_link_libraries(agenda_failing_alloc PRIVATE agenda_main agenda_warnings)
if(MSVC)
    target_compile_definitions(agenda_failing_alloc PRIVATE _CRT_SECURE_NO_WARNINGS)
endif()

# The program's own main, unchanged, with its standard output watched for lines left unflushed.
add_executable(agenda_flush_check flush_check.cpp)
target_link_libraries(agenda_flush_check PRIVATE agenda_main agenda_warnings)

# What the program writes, byte for byte: the five lines that README.md shows, and the report of a
# failed write.
if(NOT DEFINED docs_agenda_output)
    message(FATAL_ERROR "README.md shows no block marked <!-- output: agenda -->: the checks of "
                        "the program compare what it writes with that block.")
endif()
agenda_expected(transcript.txt "${docs_${docs_agenda_output}_text}")
file(READ write_error.txt write_error)
agenda_expected(write_error.txt "${write_error}")

# agenda_run_check(NAME CHECK TARGET [LAUNCHER...]): the test Run.NAME, one run of run_check.cmake.
# The launcher defaults to the toolchain's emulator, empty for a native build.
function(agenda_run_check name check target)
    set(launcher ${ARGN})
    if(NOT launcher)
        set(launcher ${CMAKE_CROSSCOMPILING_EMULATOR})
    endif()
    agenda_check(
        Run.${name} run_check.cmake -DCHECK=${check} -DPROGRAM=$<TARGET_FILE:${target}>
        "-DLAUNCHER=${launcher}" -DTRANSCRIPT=${CMAKE_CURRENT_BINARY_DIR}/transcript.txt
        -DWRITE_ERROR=${CMAKE_CURRENT_BINARY_DIR}/write_error.txt "-DABORTED=${agenda_aborted}"
        -DFULL_DEVICE=${agenda_full_device} -DTERMINATE_NAMES=${agenda_terminate_names}
        -DNATIVE_DLL=${AGENDA_NATIVE_DLL})
endfunction()

agenda_run_check(WritesTheTranscriptAndExitsZero transcript agenda)
agenda_run_check(FlushesEveryLineAsItEnds transcript agenda_flush_check)
agenda_run_check(ReportsAFullStandardOutput full-output agenda)
set_tests_properties(Run.ReportsAFullStandardOutput PROPERTIES LABELS dev-full)
agenda_run_check(ReportsAClosedStandardOutput closed-output agenda)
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
