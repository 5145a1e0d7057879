# The one word of a skip: a check that cannot run here prints it, with why, and CTest, told by
# test/lib/register.cmake, reports the test skipped rather than passed.
#
# Gives: agenda_skip_token, and skip(REASON...), which prints it with the pieces of REASON joined;
# the script returns after it.
set(agenda_skip_token "check skipped:")

function(skip)
    set(reason "")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE ${last})
        string(APPEND reason "${ARGV${i}}")
    endforeach()
    message("${agenda_skip_token} ${reason}")
endfunction()
