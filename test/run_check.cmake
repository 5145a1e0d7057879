# Runs a built program as its users run it and judges it from outside, by what it writes on
# standard output and standard error and by how it ends. One check per run of this script:
#
#   cmake -DTEST=<name> -DCHECK=<check> -DPROGRAM=<path> [-DLAUNCHER=<command;args>]
#         -DTRANSCRIPT=<file> -DLINE_END=LF|CRLF -DABORTED=<result> -DFULL_DEVICE=<path>|none
#         -P run_check.cmake
#
#   transcript     a complete run: exactly the transcript, nothing on standard error, exit 0
#   full-output    standard output on FULL_DEVICE, where every write fails: the failure reported;
#                  skipped where FULL_DEVICE is none
#   closed-output  standard output closed: the failure reported
#   memory         PROGRAM refuses the allocation numbered by AGENDA_FAIL_ALLOCATION; each one is
#                  refused in turn, from the first, until a run completes
#
# TEST names the files, in the working directory, that keep what the program wrote. LAUNCHER goes
# before the program: an emulator (Wine) or a checker (valgrind). ABORTED is what execute_process
# gives for a process ended by abort(): "Subprocess aborted" for the signal on POSIX systems, 3
# on Windows. A check that cannot run here says "check skipped:" and why, and passes.
cmake_minimum_required(VERSION 3.20)

# A setting lost on the way here must not turn a check into a pass or a skip.
foreach(setting TEST CHECK PROGRAM TRANSCRIPT LINE_END ABORTED FULL_DEVICE)
    if("${${setting}}" STREQUAL "")
        message(FATAL_ERROR "run_check.cmake needs -D${setting}=...")
    endif()
endforeach()

# Reads FILE byte for byte into VAR as text in which a CR reads "\r", a backslash "\\" and any
# other byte that is neither printable ASCII nor LF "\xHH". Plain file(READ), like the capture of
# execute_process, drops the CR of every CR LF, and the checks must see it.
function(read_bytes file var)
    file(READ "${file}" hex HEX)
    string(REGEX MATCHALL ".." bytes "${hex}")
    set(text "")
    foreach(byte IN LISTS bytes)
        if(byte STREQUAL "0a")
            string(APPEND text "\n")
        elseif(byte STREQUAL "0d")
            string(APPEND text "\\r")
        elseif(byte STREQUAL "5c")
            string(APPEND text "\\\\")
        elseif(byte MATCHES "^[2-7][0-9a-f]$" AND NOT byte STREQUAL "7f")
            math(EXPR code "0x${byte}")
            string(ASCII ${code} char)
            string(APPEND text "${char}")
        else()
            string(APPEND text "\\x${byte}")
        endif()
    endforeach()
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The transcript is kept with LF line ends; a system whose text streams end lines with CR LF
# writes the same lines with those.
read_bytes("${TRANSCRIPT}" expected)
string(LENGTH "${expected}" length)
if(NOT length EQUAL 94 OR expected MATCHES "\\\\")
    message(FATAL_ERROR "${TRANSCRIPT} should hold the 94 bytes of a run in printable ASCII, "
                        "with LF line ends")
endif()
if(LINE_END STREQUAL "CRLF")
    set(line_end "\\r\n")
    string(REPLACE "\n" "\\r\n" expected "${expected}")
else()
    set(line_end "\n")
endif()
set(error_line "agenda: errore di scrittura sullo standard output${line_end}")

# Text from read_bytes made readable in a report: its size in bytes, each line end shown, each
# line on a line of its own.
function(visible text out)
    string(REGEX REPLACE "\\\\(r|\\\\|x..)" "." counted "${text}")
    string(LENGTH "${counted}" bytes)
    string(REPLACE "\n" "\\n\n      " text "${text}")
    string(REGEX REPLACE "\n      $" "" text "${text}")
    set(${out} "(${bytes} bytes)\n      ${text}" PARENT_SCOPE)
endfunction()

# Mismatches are gathered in `failures`, each with what was expected beside what came, and
# reported together.
set(failures "")
function(expect what actual wanted)
    if(NOT actual STREQUAL wanted)
        visible("${wanted}" wanted)
        visible("${actual}" actual)
        set(failures "${failures}\n${what}\n  expected ${wanted}\n  got      ${actual}"
            PARENT_SCOPE)
    endif()
endfunction()
function(expect_in what text part)
    string(FIND "${text}" "${part}" at)
    if(at EQUAL -1)
        visible("${text}" text)
        set(failures "${failures}\n${what} should contain \"${part}\", but came ${text}"
            PARENT_SCOPE)
    endif()
endfunction()
function(expect_not_in what text part)
    string(FIND "${text}" "${part}" at)
    if(NOT at EQUAL -1)
        visible("${text}" text)
        set(failures "${failures}\n${what} should not contain \"${part}\", but came ${text}"
            PARENT_SCOPE)
    endif()
endfunction()
macro(report)
    if(failures)
        message(FATAL_ERROR "${CHECK} check of ${PROGRAM} failed:${failures}")
    endif()
endmacro()

# run_program(STDOUT COMMAND...): runs COMMAND with standard output to the file STDOUT and
# standard error to a file of this test's own; sets result, and out and err as read_bytes reads
# them (out only when STDOUT is the test's own file).
set(out_file "${CMAKE_CURRENT_BINARY_DIR}/${TEST}.out")
set(err_file "${CMAKE_CURRENT_BINARY_DIR}/${TEST}.err")
macro(run_program stdout)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_FILE "${stdout}"
                    ERROR_FILE "${err_file}")
    set(out "")
    if("${stdout}" STREQUAL out_file)
        read_bytes("${out_file}" out)
    endif()
    read_bytes("${err_file}" err)
endmacro()

set(command ${LAUNCHER} "${PROGRAM}")

# Standard output fails at the first line, flushed as it is ended: the program must say so on
# standard error and exit with EXIT_FAILURE, not report a lost transcript as a success.
macro(expect_failed_write)
    expect("exit status" "${result}" 1)
    expect("standard error" "${err}" "${error_line}")
    report()
endmacro()

if(CHECK STREQUAL "transcript")
    run_program("${out_file}" ${command})
    expect("standard output" "${out}" "${expected}")
    expect("standard error" "${err}" "")
    expect("exit status" "${result}" 0)
    report()

elseif(CHECK STREQUAL "full-output")
    if(FULL_DEVICE STREQUAL "none")
        message("check skipped: this system has no device that refuses every write")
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
        string(LENGTH "${out}" written)
        string(SUBSTRING "${expected}" 0 ${written} start)
        if(NOT out STREQUAL start OR NOT (written EQUAL 0 OR out MATCHES "\n$"))
            visible("${out}" shown)
            string(APPEND failures "\n${what} standard output should be whole lines from the "
                   "start of the transcript, but came ${shown}")
        endif()
        expect_in("${what} standard error" "${err}" "bad_alloc")
        expect_not_in("${what} standard error" "${err}" "Sanitizer")
        expect_not_in("${what} standard error" "${err}" "runtime error")
        report()
    endforeach()
    if(runs EQUAL 1)
        message(FATAL_ERROR "no allocation was refused: is ${PROGRAM} the build that refuses them?")
    endif()
    if(NOT result STREQUAL "0")
        message(FATAL_ERROR "the run never completed, with each of the first ${most} allocations "
                            "refused")
    endif()
    expect("no allocation refused: standard output" "${out}" "${expected}")
    expect("no allocation refused: standard error" "${err}" "")
    report()
    math(EXPR last_refused "${runs} - 1")
    message("allocations 1 to ${last_refused} refused in turn, each run aborted cleanly; then a "
            "complete run")

else()
    message(FATAL_ERROR "unknown check \"${CHECK}\"")
endif()
