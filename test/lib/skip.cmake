# The one word of a skip: a check that cannot run here prints it, with why, and CTest, told by
# test/lib/register.cmake, reports the test skipped rather than passed.
#
# Gives: agenda_skip_token; agenda_skip_pattern, which finds it only where a line starts with it,
# as skip() prints it, never where a failure quotes it (CMake indents an error's lines); and
# skip(REASON...), which prints it with the pieces of REASON joined; the script calls return()
# after it.
set(agenda_skip_token "check skipped:")
set(agenda_skip_pattern "(^|\n)${agenda_skip_token}")

function(skip)
    set(reason "")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE ${last})
        string(APPEND reason "${ARGV${i}}")
    endforeach()
    message("${agenda_skip_token} ${reason}")
endfunction()
