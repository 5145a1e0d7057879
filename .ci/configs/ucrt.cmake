# Windows on Microsoft's Universal CRT, cross-built with zig's clang and libc++, the tests run under
# Wine on Microsoft's own ucrtbase.dll (`bash .ci/tools zig ucrt` fetches both)
include(${CMAKE_CURRENT_LIST_DIR}/ci.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/googletest-from-source.cmake)
set(CMAKE_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/../../toolchains/zig-windows-ucrt.cmake
    CACHE FILEPATH "" FORCE)
