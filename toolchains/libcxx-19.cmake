# Builds with clang 19 on libc++ 19, and makes lldb 19 the debugger that the tests look through: on
# Linux, the LLVM release nearest a recent Xcode's. clang 19 is Debian's clang-19; libc++ 19 and
# lldb 19 are Debian's packages unpacked, not installed, beside the system's own LLVM, which `bash
# .ci/llvm19` does into the tools' folder (common/tools.cmake). To use another unpacked LLVM 19,
# configure with -D AGENDA_LLVM19=PATH, the folder that holds its include/c++/v1, lib and bin.
include(${CMAKE_CURRENT_LIST_DIR}/common/tools.cmake)
set(AGENDA_LLVM19 "${agenda_tools}/llvm-19/usr/lib/llvm-19"
    CACHE PATH "The unpacked LLVM 19 whose libc++ and lldb the build uses")
if(NOT EXISTS "${AGENDA_LLVM19}/include/c++/v1/__config_site")
    message(FATAL_ERROR "There is no libc++ 19 in ${AGENDA_LLVM19}. Make it ready with "
                        "`bash .ci/llvm19`, or configure with -D AGENDA_LLVM19=PATH.")
endif()
# The checks CMake makes of the compiler build projects of their own, which see no cache.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES AGENDA_LLVM19)

find_program(CMAKE_C_COMPILER clang-19 REQUIRED)
find_program(CMAKE_CXX_COMPILER clang++-19 REQUIRED)

# libc++ 19's headers in place of every other standard library's (-stdlib=libc++ alone would find
# the system's libc++ 14), and its libraries found at link time and at run time. Compiling, -stdlib
# would be unused beside -nostdinc++, which clang warns of.
set(CMAKE_CXX_FLAGS_INIT "-nostdinc++ -isystem ${AGENDA_LLVM19}/include/c++/v1 \
-isystem ${AGENDA_LLVM19}/include")
foreach(kind EXE SHARED MODULE)
    set(CMAKE_${kind}_LINKER_FLAGS_INIT
        "-stdlib=libc++ -L${AGENDA_LLVM19}/lib -Wl,-rpath,${AGENDA_LLVM19}/lib")
endforeach()

# The debugger of the same release, which knows libc++ 19's layout (test/debugger/tests.cmake).
set(AGENDA_LLDB "${AGENDA_LLVM19}/bin/lldb" CACHE FILEPATH "The lldb that the debugger checks run")
