# macOS on arm64, cross-built with zig (`bash .ci/tools zig`), compiled and linked, never run
include(${CMAKE_CURRENT_LIST_DIR}/ci.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/googletest-from-source.cmake)
set(CMAKE_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/../../toolchains/zig-macos.cmake
    CACHE FILEPATH "" FORCE)
set(AGENDA_ZIG_TARGET aarch64-macos CACHE STRING "" FORCE)
