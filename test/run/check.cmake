# Runs a built program as its users run it and judges it from outside, by what it writes on
# standard output and standard error and by how it ends. One check per run of this script:
#
#   cmake -DTEST=<name> -DCHECK=<check> -DPROGRAM=<path> [-DARGUMENTS=<args>]
#         [-DLAUNCHER=<command;args>]
#         -DTRANSCRIPT=<file> [-DWHERE=<doc:line>] [-DBYTES=<count> -DBYTES_WHERE=<doc:line>]
#         [-DWRITE_ERROR=<file> -DABORTED=<result>
#         -DFULL_DEVICE=<path>|none -DTERMINATE_NAMES=ON|OFF] [-DNATIVE_DLL=<name>]
#         -P check.cmake
#
#   transcript     a complete run: exactly the transcript, nothing on standard error, exit 0; the
#                  program itself, or an experiment (PROGRAM run with the experiment's name in
#                  ARGUMENTS) whose block, at WHERE in the docs, is TRANSCRIPT; of BYTES bytes,
#                  where the docs' text at BYTES_WHERE gives its size
#   transcripts    the same of several experiments, PROGRAM run with each name of the list
#                  EXPERIMENTS, whose block is at the same place of the list PLACES and is
#                  TRANSCRIPT/NAME.txt (TRANSCRIPT a folder): a report names each that fails
#   full-output    standard output on FULL_DEVICE, where every write fails: the failure reported;
#                  skipped where FULL_DEVICE is none or does not exist
#   closed-output  standard output closed: the failure reported
#   memory         PROGRAM refuses the allocation numbered by AGENDA_FAIL_ALLOCATION; each one is
#                  refused in turn, from the first, until a run completes
#   native-dll     a complete run under Wine loads NATIVE_DLL from the program's own folder, as
#                  the native DLL, never Wine's builtin of the same name
#
# TRANSCRIPT and WRITE_ERROR hold, byte for byte with the system's line ends, what a complete run
# writes on standard output and what a failed write leaves on standard error. TEST names the
# files, in the working directory, that keep what the program wrote. LAUNCHER goes before the
# program: an emulator (Wine) or a checker (valgrind). ABORTED is what execute_process gives for a
# process ended by abort(): "Subprocess aborted" for the signal on POSIX systems, 3 on Windows.
# TERMINATE_NAMES says whether the C++ runtime names an uncaught exception on standard error, as
# libstdc++'s and libc++'s do and MSVC's does not. A check that cannot run here says
# so and why (skip()), and is skipped.
cmake_minimum_required(VERSION 3.20)

include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)

require(TEST CHECK PROGRAM TRANSCRIPT)
if(NOT CHECK MATCHES "^transcripts?$")
    require(WRITE_ERROR ABORTED FULL_DEVICE TERMINATE_NAMES)
endif()

set(command ${LAUNCHER} "${PROGRAM}" ${ARGUMENTS})
# What a report names: the program, and the block of the docs it is held to.
set(judged "${PROGRAM}")
if(DEFINED WHERE)
    set(judged "${WHERE}, what ${PROGRAM} writes")
endif()

# Standard output fails at the first line, flushed as it is ended: the program must say so on
# standard error and exit with EXIT_FAILURE, not report a lost transcript as a success.
function(expect_failed_write result)
    expect("exit status" "${result}" 1)
    expect_file("standard error" "${err_file}" "${WRITE_ERROR}")
    report("${PROGRAM}")
endfunction()

# expect_transcript(WHAT TRANSCRIPT COMMAND...): COMMAND, run, writes exactly TRANSCRIPT, nothing on
# standard error, and exits 0; each failure is reported as WHAT's.
function(expect_transcript what transcript)
    run_program(result "${out_file}" ${ARGN})
    expect_file("${what}standard output" "${out_file}" "${transcript}")
    expect_file("${what}standard error" "${err_file}" "${no_output}")
    expect("${what}exit status" "${result}" 0)
endfunction()

if(CHECK STREQUAL "transcript")
    expect_transcript("" "${TRANSCRIPT}" ${command})
    if(DEFINED BYTES)
        file(SIZE "${out_file}" bytes)
        expect("the size that the text before the block at ${BYTES_WHERE} gives" "${bytes} bytes"
               "${BYTES} bytes")
    endif()
    report("${judged}")

elseif(CHECK STREQUAL "transcripts")
    require(EXPERIMENTS PLACES)
    # Each run's output is kept apart, as TEST-NAME.out and .err.
    set(kept_all "${kept}")
    foreach(name place IN ZIP_LISTS EXPERIMENTS PLACES)
        set(out_file "${CMAKE_CURRENT_BINARY_DIR}/${kept_all}-${name}.out")
        set(err_file "${CMAKE_CURRENT_BINARY_DIR}/${kept_all}-${name}.err")
        expect_transcript("${place}, what ${PROGRAM} ${name} writes: " "${TRANSCRIPT}/${name}.txt"
                          ${LAUNCHER} "${PROGRAM}" ${name})
    endforeach()
    list(LENGTH EXPERIMENTS count)
    report("the ${count} experiments of ${TEST}")

elseif(CHECK STREQUAL "full-output")
    if(FULL_DEVICE STREQUAL "none")
        skip("this system has no device that refuses every write")
        return()
    elseif(NOT EXISTS "${FULL_DEVICE}")
        skip("this system has no ${FULL_DEVICE}")
        return()
    endif()
    run_program(result "${FULL_DEVICE}" ${command})
    expect_failed_write("${result}")

elseif(CHECK STREQUAL "closed-output")
    # Only a shell can start a program with a descriptor closed; Wine is started through it as
    # well, and its Windows program inherits the closed descriptor as its standard output.
    find_program(SHELL_PATH sh)
    if(NOT SHELL_PATH)
        skip("no POSIX shell to start the program with standard output closed")
        return()
    endif()
    run_program(result "${out_file}" "${SHELL_PATH}" -c "exec \"$@\" >&-" sh ${command})
    expect_failed_write("${result}")

elseif(CHECK STREQUAL "memory")
    # Each refused allocation throws std::bad_alloc, which nothing catches: the process aborts,
    # with only whole lines of the transcript written, since each line is flushed as it ends.
    # Runs until the refused allocation is one the run never makes, and it completes.
    file(READ "${TRANSCRIPT}" transcript_hex HEX)
    set(most 1000)
    foreach(refused RANGE 1 ${most})
        set(ENV{AGENDA_FAIL_ALLOCATION} ${refused})
        run_program(result "${out_file}" ${command})
        set(runs ${refused})
        if(result STREQUAL "0")
            break()
        endif()
        set(what "allocation ${refused} refused:")
        expect("${what} exit status" "${result}" "${ABORTED}")
        # The output's hex form starts the transcript's, and ends where a line does.
        file(READ "${out_file}" out_hex HEX)
        string(FIND "${transcript_hex}" "${out_hex}" at)
        if(NOT at EQUAL 0 OR NOT (out_hex STREQUAL "" OR out_hex MATCHES "0a$"))
            describe("${out_file}" shown)
            fail("${what} standard output should be whole lines from the start of the "
                 "transcript, but came ${shown}")
        endif()
        if(TERMINATE_NAMES)
            expect_text("${what} standard error" "${err_file}" "bad_alloc" YES)
        endif()
        expect_text("${what} standard error" "${err_file}" "Sanitizer" NO)
        expect_text("${what} standard error" "${err_file}" "runtime error" NO)
        report("${PROGRAM}")
    endforeach()
    if(runs EQUAL 1)
        message(FATAL_ERROR "no allocation was refused: is ${PROGRAM} the build that refuses them?")
    endif()
    if(NOT result STREQUAL "0")
        message(FATAL_ERROR "the run never completed, with each of the first ${most} allocations "
                            "refused")
    endif()
    expect_file("no allocation refused: standard output" "${out_file}" "${TRANSCRIPT}")
    expect_file("no allocation refused: standard error" "${err_file}" "${no_output}")
    report("${PROGRAM}")
    math(EXPR last_refused "${runs} - 1")
    message("allocations 1 to ${last_refused} refused in turn, each run aborted cleanly; then a "
            "complete run")

elseif(CHECK STREQUAL "native-dll")
    set(ENV{WINEDEBUG} "+loaddll")
    run_program(result "${out_file}" ${command})
    expect_file("standard output" "${out_file}" "${TRANSCRIPT}")
    expect("exit status" "${result}" 0)
    # Wine logs each DLL it loads as: Loaded L"C:\\windows\\system32\\x.dll" at 0000...: builtin
    file(READ "${err_file}" log)
    string(REGEX MATCHALL "Loaded L\"[^\"]*${NATIVE_DLL}\" at [0-9A-Fa-f]+: [a-z]+" loads "${log}")
    string(REGEX REPLACE " at [0-9A-Fa-f]+:" ":" loads "${loads}")
    get_filename_component(folder "${PROGRAM}" DIRECTORY)
    string(REPLACE "/" "\\\\" folder "Z:${folder}")
    expect("${NATIVE_DLL} as loaded" "${loads}" "Loaded L\"${folder}\\\\${NATIVE_DLL}\": native")
    report("${PROGRAM}")

else()
    message(FATAL_ERROR "unknown check \"${CHECK}\"")
endif()
