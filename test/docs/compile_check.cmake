# Holds a compile error of the docs to what the compiler does with it: the changed file does not
# compile, the compiler names a line of it or of the docs, and it says what the docs say it says.
#
#   cmake -DTEST=<name> -DWHERE=<doc:line> -DSOURCE=<file> -DDOCS=<doc;...>
#         -DOBJECT=<object> | -DBUILD_DIR=<folder> -DTARGET=<target> -DCONFIG=<config>
#         [-DSAYS=<doc:line> -DGCC=<file> -DCLANG=<file>]
#         -DCOMPILER=<id> -DVERSION=<version> -DGCC_VERSION=<major> -DCLANG_VERSION=<major>
#         -P compile_check.cmake
#
# WHERE is the change's first block in the docs, SOURCE the changed file, DOCS the docs whose
# blocks it holds (their paths as its #line directives name them). The object file OBJECT has
# beside it, as OBJECT.compile, the compile's status and output, kept by the compiler launcher
# (cmake/experiments/launcher.cmake) in the test Build.experiments; without it, TARGET is built
# here in BUILD_DIR, as a learner builds it. SAYS is the docs' block of what the compiler says:
# GCC holds its lines, which g++ must print, each in a line of its own once the location is left
# out; CLANG holds the text that one of clang's error lines must hold. They are the words of g++
# GCC_VERSION and clang CLANG_VERSION: COMPILER (CMake's id) at another VERSION, or another
# compiler, is not held to them, and the check is skipped, saying so.
include(${CMAKE_CURRENT_LIST_DIR}/../lib/checks.cmake)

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
    message("${SOURCE} does not compile, as the docs say; they show no words of the compiler")
    return()
endif()

# lines_of(TEXT VAR): VAR is the list of TEXT's lines, g++'s typographic quotes read as '.
function(lines_of text var)
    string(REPLACE "‘" "'" text "${text}")
    string(REPLACE "’" "'" text "${text}")
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE "\n" ";" text "${text}")
    set(${var} "${text}" PARENT_SCOPE)
endfunction()

# The compiler's lines with their places left out.
lines_of("${shown}" lines)
set(said "")
set(errors "")
foreach(line IN LISTS lines)
    string(REGEX REPLACE "^.*[:(][0-9]+(:[0-9]+)?\\)?: " "" line "${line}")
    list(APPEND said "${line}")
    if(line MATCHES "^(fatal )?error")
        string(APPEND errors "\n    ${line}")
    endif()
endforeach()
string(REGEX MATCH "^[0-9]+" major "${VERSION}")

if(COMPILER STREQUAL "GNU")
    set(compiler g++)
    set(quoted "g++ ${GCC_VERSION}")
    set(quoted_version ${GCC_VERSION})
    file(READ "${GCC}" wanted)
    lines_of("${wanted}" wanted)
    set(missing "")
    foreach(piece IN LISTS wanted)
        set(found OFF)
        foreach(line IN LISTS said)
            string(FIND "${line}" "${piece}" at)
            if(NOT at EQUAL -1)
                set(found ON)
                break()
            endif()
        endforeach()
        if(NOT found)
            string(APPEND missing "\n    ${piece}")
        endif()
    endforeach()
elseif(COMPILER STREQUAL "Clang")
    set(compiler clang)
    set(quoted "clang ${CLANG_VERSION}")
    set(quoted_version ${CLANG_VERSION})
    file(READ "${CLANG}" piece)
    string(FIND "${errors}" "${piece}" at)
    set(missing "")
    if(at EQUAL -1)
        set(missing "\n    ${piece}")
    endif()
else()
    skip("${SOURCE} does not compile, as the docs say; they show the words of g++ and clang, "
         "not those of ${COMPILER}")
    return()
endif()

if(missing STREQUAL "")
    message("${SOURCE} does not compile, and ${compiler} says what the docs say")
elseif(major EQUAL quoted_version)
    message(FATAL_ERROR "${SAYS}: the docs say ${quoted} says${missing}\nbut of the change at "
                        "${WHERE} it says${errors}\nin full:\n${shown}")
else()
    skip("the docs show ${quoted}'s words; ${compiler} ${major} says:${errors}")
endif()
