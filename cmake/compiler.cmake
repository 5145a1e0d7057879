# What the project asks of the compiler, as targets to link rather than flags to repeat.
#
# Reads: the compiler CMake found (CMAKE_CXX_COMPILER_ID, MSVC) and AGENDA_WARNINGS_AS_ERRORS.
# Gives:
#   agenda_gnu_like          ON for g++ and clang with their own command line (not clang-cl's):
#                            the compilers whose options the project spells out beside MSVC's
#   agenda_warnings          INTERFACE target: the warnings, errors with AGENDA_WARNINGS_AS_ERRORS;
#                            every target of the project links it, GoogleTest does not
#   agenda_quick_build       INTERFACE target: code built to be run once and soon, unoptimised
#                            with g++ and clang (the tests' own code, the experiments)
#   agenda_debuggable_build  INTERFACE target: unoptimised, with full debug information, whatever
#                            the build type (the program the debuggers' checks step through)
# and, for every target, the full debug information in Debug and RelWithDebInfo builds.
include_guard(GLOBAL)

if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT MSVC)
    set(agenda_gnu_like ON)
else()
    set(agenda_gnu_like OFF)
endif()

# Chosen by the compiler's command-line style: MSVC is true for cl and for clang-cl alike.
add_library(agenda_warnings INTERFACE)
if(MSVC)
    target_compile_options(agenda_warnings
                           INTERFACE /W4 /permissive- $<$<BOOL:${AGENDA_WARNINGS_AS_ERRORS}>:/WX>)
elseif(agenda_gnu_like)
    target_compile_options(
        agenda_warnings
        INTERFACE -Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wcast-qual -Wformat=2
                  -Wundef -Wshadow -Wcast-align -Wunused -Wnull-dereference -Wdouble-promotion
                  -Wimplicit-fallthrough -Wextra-semi -Woverloaded-virtual -Wnon-virtual-dtor
                  -Wold-style-cast $<$<BOOL:${AGENDA_WARNINGS_AS_ERRORS}>:-Werror>)
endif()

# clang leaves out the debug information of types that it expects a library to describe, such as
# std::string, and gdb then shows a reminder's description as <incomplete type>. A build made to be
# stepped through describes them all.
set(agenda_full_debug_info "")
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang" AND NOT MSVC)
    set(agenda_full_debug_info -fstandalone-debug)
endif()
add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:${agenda_full_debug_info}>)

add_library(agenda_quick_build INTERFACE)
add_library(agenda_debuggable_build INTERFACE)
if(agenda_gnu_like)
    target_compile_options(agenda_quick_build INTERFACE -O0)
    target_compile_options(agenda_debuggable_build INTERFACE -O0 -g ${agenda_full_debug_info})
endif()
unset(agenda_full_debug_info)
