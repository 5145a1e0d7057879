# Holds a compile error of the docs to what the compiler does with it: the changed file does not
# compile, the compiler names a line of it or of the docs, and it says what the docs say it says.
#
#   cmake -DTEST=<name> -DWHERE=<doc:line> -DSOURCE=<file> -DDOCS=<doc;...>
#         -DOBJECT=<object> | -DBUILD_DIR=<folder> -DTARGET=<target> -DCONFIG=<config>
#         [-DSAYS=<doc:line> -DWORDS=<file> -DWORDS_OF=<compiler>]
#         -DCOMPILER=<id> -DVERSION=<version> -DGCC_VERSION=<major> -DCLANG_VERSION=<major>
#         -P compile_check.cmake
#
# WHERE is the change's first block in the docs, SOURCE the changed file, DOCS the docs whose
# blocks it holds (their paths as its #line directives name them). The object file OBJECT has
# beside it, as OBJECT.compile, the compile's status and output, kept by the compiler launcher
# (cmake/experiments/launcher.cmake) in the test Build.experiments; without it, TARGET is built
# here in BUILD_DIR, as a learner builds it. SAYS is the docs' block of what the compiler of this
# build says, WORDS its lines, WORDS_OF whose words they are: g++, clang, or clang on one standard
# library. Each line of WORDS is a whole line of the compiler's output, its place (FILE:LINE:COL: )
# left out, in the compiler's order; and the compiler's headline is among them: its first error
# that is no warning made an error, and where that error's place is not the program's (a line of
# SOURCE or of the docs), the line that names the program's line as well: g++'s last
# `required from here` before it, clang's first `requested here` note after it that names one.
# They are the words of g++ GCC_VERSION and clang CLANG_VERSION: COMPILER (CMake's id) at another
# VERSION, or another compiler, is not held to them, and the check is skipped, saying what it says.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/lines.cmake)

require(TEST WHERE SOURCE DOCS COMPILER GCC_VERSION CLANG_VERSION)

if(DEFINED OBJECT)
    set(RECORD "${OBJECT}.compile")
    if(NOT EXISTS "${RECORD}")
        message(FATAL_ERROR "${WHERE}: ${RECORD} is missing: the build of the experiments, the "
                            "test Build.experiments, compiled no ${SOURCE}")
    endif()
    file(READ "${RECORD}" shown)
    string(FIND "${shown}" "\n" end)
    string(SUBSTRING "${shown}" 0 ${end} result)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${shown}" ${end} -1 shown)
else()
    execute_process(
        COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}" --config "${CONFIG}"
        RESULT_VARIABLE result OUTPUT_VARIABLE shown ERROR_VARIABLE shown)
endif()
if(result EQUAL 0)
    message(FATAL_ERROR "${WHERE}: the docs say this does not compile, but ${SOURCE} compiled")
endif()

# A compiler names a place as FILE:LINE (g++, clang) or FILE(LINE) (MSVC); the build tool's own
# echo of the file it compiles names no line.
# Each path is taken as it is, whatever it holds ("(1)", "+", "#"), and MSVC's backslashes are
# read as slashes on both sides.
string(REPLACE "\\" "/" named "${shown}")
set(places "")
foreach(place IN LISTS SOURCE DOCS)
    string(REPLACE "\\" "/" place "${place}")
    string(REGEX REPLACE "([][.*+?^$(){}|\\])" "\\\\\\1" place "${place}")
    list(APPEND places "${place}")
endforeach()
list(JOIN places "|" places)
if(NOT named MATCHES "(^|[\n \"/])(${places})[:(][0-9]+" OR NOT shown MATCHES "error")
    message(FATAL_ERROR "${WHERE}: the compile failed, but the compiler named no line of ${SOURCE} "
                        "or of the docs (${DOCS}):\n${shown}")
endif()

if(NOT DEFINED SAYS)
    skip("${SOURCE} does not compile, as the docs say; they show the words of g++, and of clang "
         "on libstdc++ and libc++, not those of ${COMPILER} on this build's standard library")
    return()
endif()

# words_of(LINE VAR): VAR is LINE as the docs show it: its place left out, and the spaces around
# it; g++'s typographic quotes, in a UTF-8 locale, read as '.
function(words_of line var)
    string(REPLACE "‘" "'" line "${line}")
    string(REPLACE "’" "'" line "${line}")
    string(REGEX REPLACE "^[^ ]*[:(][0-9]+(:[0-9]+)?\\)?: " "" line "${line}")
    string(STRIP "${line}" line)
    set(${var} "${line}" PARENT_SCOPE)
endfunction()

# The compiler's lines, each as the docs show it, and whether its place is the program's.
agenda_lines(lines "${shown}")
set(said "")
set(own "")
set(places "(${places})[:(][0-9]+")
foreach(line IN LISTS lines)
    string(REPLACE "${agenda_lines_backslash}" "/" normal "${line}")
    if(normal MATCHES "^\"?${places}")
        list(APPEND own ON)
        # The program's place or a doc's is left out whole, whatever its path holds (a space,
        # "(1)"), where words_of knows only places without spaces, as the headers' are.
        string(REGEX REPLACE "^\"?${places}(:[0-9]+)?\\)?: " "" line "${normal}")
    else()
        list(APPEND own OFF)
    endif()
    words_of("${line}" words)
    list(APPEND said "${words}")
endforeach()
list(LENGTH said count)

# The headline: the first error, a warning made an error by -Werror aside, since a learner's build
# has it as a warning; and where the error is not in the program, the line that names the
# program's line.
set(headline "")
set(first -1)
if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        list(GET said ${i} line)
        if(line MATCHES "^(fatal )?error: " AND NOT line MATCHES "${agenda_lines_open}-Werror[=,]")
            set(first ${i})
            break()
        endif()
    endforeach()
endif()
if(first GREATER -1)
    list(GET said ${first} error)
    list(GET own ${first} in_program)
    set(naming "")
    if(NOT in_program AND COMPILER STREQUAL "GNU" AND first GREATER 0)
        math(EXPR before "${first} - 1")
        foreach(i RANGE ${before} 0 -1)
            list(GET said ${i} line)
            if(line MATCHES "^(fatal )?error: ")
                break()
            elseif(line STREQUAL "required from here")
                set(naming "${line}")
                break()
            endif()
        endforeach()
    elseif(NOT in_program AND COMPILER STREQUAL "Clang" AND first LESS last)
        math(EXPR after "${first} + 1")
        foreach(i RANGE ${after} ${last})
            list(GET said ${i} line)
            list(GET own ${i} in_program)
            if(line MATCHES "^(fatal )?error: ")
                break()
            elseif(in_program AND line MATCHES "^note: .* requested here$")
                set(naming "${line}")
                break()
            endif()
        endforeach()
    endif()
    if(COMPILER STREQUAL "GNU" AND NOT naming STREQUAL "")
        set(headline "${naming}" "${error}")
    elseif(NOT naming STREQUAL "")
        set(headline "${error}" "${naming}")
    else()
        set(headline "${error}")
    endif()
endif()
set(headline_text "")
foreach(line IN LISTS headline)
    agenda_line(line "${line}")
    string(APPEND headline_text "\n    ${line}")
endforeach()

string(REGEX MATCH "^[0-9]+" major "${VERSION}")
# What the block's words are: "g++ 12", "clang 14" or "clang 14 on libc++".
if(COMPILER STREQUAL "GNU")
    set(compiler g++)
    set(quoted_version ${GCC_VERSION})
else()
    set(compiler clang)
    set(quoted_version ${CLANG_VERSION})
endif()
string(REPLACE "${compiler}" "${compiler} ${quoted_version}" quoted "${WORDS_OF}")

# Each line of the docs' block, whole and in order, then the headline among them.
file(READ "${WORDS}" wanted)
agenda_lines(wanted "${wanted}")
set(wrong "")
set(from 0)
foreach(piece IN LISTS wanted)
    set(found -1)
    if(from LESS count)
        math(EXPR last "${count} - 1")
        foreach(i RANGE ${from} ${last})
            list(GET said ${i} line)
            if(line STREQUAL piece)
                set(found ${i})
                break()
            endif()
        endforeach()
    endif()
    agenda_line(piece "${piece}")
    if(found EQUAL -1)
        string(APPEND wrong "\n    ${piece}\n  which is no whole line of what it says, after the "
               "lines above it")
    else()
        math(EXPR from "${found} + 1")
    endif()
endforeach()
foreach(line IN LISTS headline)
    if(NOT line IN_LIST wanted)
        agenda_line(line "${line}")
        string(APPEND wrong "\n  and they leave out its headline's line\n    ${line}")
    endif()
endforeach()

if(wrong STREQUAL "")
    message("${SOURCE} does not compile, and ${WORDS_OF} says what the docs say")
elseif(major EQUAL quoted_version)
    message(FATAL_ERROR "${SAYS}: the docs say ${quoted} says${wrong}\nIts headline "
                        "for the change at ${WHERE} is${headline_text}\nin full:\n${shown}")
else()
    skip("the docs show ${quoted}'s words; ${compiler} ${major} says:${headline_text}")
endif()
