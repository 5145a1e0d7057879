# Runs a built program as its users run it and judges it from outside, by what it writes on
# standard output and standard error and by how it ends. One check per run of this script:
#
#   cmake -DTEST=<name> -DCHECK=<check> -DPROGRAM=<path> [-DLAUNCHER=<command;args>]
#         -DTRANSCRIPT=<file> -DWRITE_ERROR=<file> -DABORTED=<result> -DFULL_DEVICE=<path>|none
#         -DTERMINATE_NAMES=ON|OFF -P run_check.cmake
#
#   transcript     a complete run: exactly the transcript, nothing on standard error, exit 0
#   full-output    standard output on FULL_DEVICE, where every write fails: the failure reported;
#                  skipped where FULL_DEVICE is none or does not exist
#   closed-output  standard output closed: the failure reported
#   memory         PROGRAM refuses the allocation numbered by AGENDA_FAIL_ALLOCATION; each one is
#                  refused in turn, from the first, until a run completes
#
# TRANSCRIPT and WRITE_ERROR hold, byte for byte with the system's line ends, what a complete run
# writes on standard output and what a failed write leaves on standard error. TEST names the
# files, in the working directory, that keep what the program wrote. LAUNCHER goes before the
# program: an emulator (Wine) or a checker (valgrind). ABORTED is what execute_process gives for a
# process ended by abort(): "Subprocess aborted" for the signal on POSIX systems, 3 on Windows.
# TERMINATE_NAMES says whether the C++ runtime names an uncaught exception on standard error, as
# libstdc++'s and libc++'s do and MSVC's does not. A check that cannot run here says
# "check skipped:" and why, and passes.
cmake_minimum_required(VERSION 3.20)

# A setting lost on the way here must not turn a check into a pass or a skip.
foreach(setting TEST CHECK PROGRAM TRANSCRIPT WRITE_ERROR ABORTED FULL_DEVICE TERMINATE_NAMES)
    if("${${setting}}" STREQUAL "")
        message(FATAL_ERROR "run_check.cmake needs -D${setting}=...")
    endif()
endforeach()

# describe(FILE VAR): FILE for a report: its size in bytes, how its lines end, and its lines, one
# to a line. Reading a file as text drops the CR of each CR LF, so its hex form tells the ends.
function(describe file var)
    file(SIZE "${file}" bytes)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "(..)" " \\1" hex "${hex}")
    string(REGEX MATCHALL " 0d 0a" crlf "${hex}")
    string(REGEX MATCHALL " 0a" lf "${hex}")
    list(LENGTH crlf crlf)
    list(LENGTH lf lf)
    math(EXPR lf "${lf} - ${crlf}")
    set(ends "")
    if(crlf)
        string(APPEND ends ", ${crlf} line(s) ending CR LF")
    endif()
    if(lf)
        string(APPEND ends ", ${lf} line(s) ending LF")
    endif()
    if(bytes AND NOT hex MATCHES " 0a$")
        string(APPEND ends ", and a last line with no end")
    endif()
    file(READ "${file}" text)
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\n" "\n      " text "${text}")
    set(${var} "(${bytes} bytes${ends})\n      ${text}" PARENT_SCOPE)
endfunction()

# Mismatches are gathered in `failures`, each with what was expected beside what came, and
# reported together.
set(failures "")
function(expect what actual wanted)
    if(NOT actual STREQUAL wanted)
        string(APPEND failures "\n${what}\n  expected ${wanted}\n  got      ${actual}")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()
# expect_file(WHAT FILE WANTED): FILE holds exactly the bytes of the file WANTED.
function(expect_file what file wanted)
    execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${file}" "${wanted}"
                    RESULT_VARIABLE differ)
    if(differ)
        describe("${wanted}" wanted)
        describe("${file}" actual)
        string(APPEND failures "\n${what}\n  expected ${wanted}\n  got      ${actual}")
        set(failures "${failures}" PARENT_SCOPE)
    endif()
endfunction()
# expect_text(WHAT FILE PIECE YES|NO): FILE's text holds PIECE, or does not.
function(expect_text what file piece wanted)
    file(READ "${file}" text)
    string(FIND "${text}" "${piece}" at)
    if(wanted AND at EQUAL -1)
        set(should "should contain")
    elseif(NOT wanted AND NOT at EQUAL -1)
        set(should "should not contain")
    else()
        return()
    endif()
    describe("${file}" text)
    string(APPEND failures "\n${what} ${should} \"${piece}\", but came ${text}")
    set(failures "${failures}" PARENT_SCOPE)
endfunction()
macro(report)
    if(failures)
        message(FATAL_ERROR "${CHECK} check of ${PROGRAM} failed:${failures}")
    endif()
endmacro()

# run_program(STDOUT COMMAND...): runs COMMAND with standard output to the file STDOUT and
# standard error to the file err_file, and sets result to how it ended.
set(out_file "${CMAKE_CURRENT_BINARY_DIR}/${TEST}.out")
set(err_file "${CMAKE_CURRENT_BINARY_DIR}/${TEST}.err")
set(no_output "${CMAKE_CURRENT_BINARY_DIR}/${TEST}.empty")
file(WRITE "${no_output}" "")
macro(run_program stdout)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_FILE "${stdout}"
                    ERROR_FILE "${err_file}")
endmacro()

set(command ${LAUNCHER} "${PROGRAM}")

# Standard output fails at the first line, flushed as it is ended: the program must say so on
# standard error and exit with EXIT_FAILURE, not report a lost transcript as a success.
macro(expect_failed_write)
    expect("exit status" "${result}" 1)
    expect_file("standard error" "${err_file}" "${WRITE_ERROR}")
    report()
endmacro()

if(CHECK STREQUAL "transcript")
    run_program("${out_file}" ${command})
    expect_file("standard output" "${out_file}" "${TRANSCRIPT}")
    expect_file("standard error" "${err_file}" "${no_output}")
    expect("exit status" "${result}" 0)
    report()

elseif(CHECK STREQUAL "full-output")
    if(FULL_DEVICE STREQUAL "none")
        message("check skipped: this system has no device that refuses every write")
        return()
    elseif(NOT EXISTS "${FULL_DEVICE}")
        message("check skipped: this system has no ${FULL_DEVICE}")
        return()
    endif()
    run_program("${FULL_DEVICE}" ${command})
    expect_failed_write()

elseif(CHECK STREQUAL "closed-output")
    # Only a shell can start a program with a descriptor closed; Wine is started through it as
    # well, and its Windows program inherits the closed descriptor as its standard output.
    find_program(SHELL_PATH sh)
    if(NOT SHELL_PATH)
        message("check skipped: no POSIX shell to start the program with standard output closed")
        return()
    endif()
    run_program("${out_file}" "${SHELL_PATH}" -c "exec \"$@\" >&-" sh ${command})
    expect_failed_write()

elseif(CHECK STREQUAL "memory")
    # Each refused allocation throws std::bad_alloc, which nothing catches: the process aborts,
    # with only whole lines of the transcript written, since each line is flushed as it ends.
    # Runs until the refused allocation is one the run never makes, and it completes.
    file(READ "${TRANSCRIPT}" transcript_hex HEX)
    set(most 1000)
    foreach(refused RANGE 1 ${most})
        set(ENV{AGENDA_FAIL_ALLOCATION} ${refused})
        run_program("${out_file}" ${command})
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
            string(APPEND failures "\n${what} standard output should be whole lines from the "
                   "start of the transcript, but came ${shown}")
        endif()
        if(TERMINATE_NAMES)
            expect_text("${what} standard error" "${err_file}" "bad_alloc" YES)
        endif()
        expect_text("${what} standard error" "${err_file}" "Sanitizer" NO)
        expect_text("${what} standard error" "${err_file}" "runtime error" NO)
        report()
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
    report()
    math(EXPR last_refused "${runs} - 1")
    message("allocations 1 to ${last_refused} refused in turn, each run aborted cleanly; then a "
            "complete run")

else()
    message(FATAL_ERROR "unknown check \"${CHECK}\"")
endif()
