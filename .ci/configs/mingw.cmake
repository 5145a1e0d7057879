# Windows on MinGW-w64's msvcrt, cross-built with Debian's MinGW-w64, the tests run under Wine
include(${CMAKE_CURRENT_LIST_DIR}/ci.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/googletest-from-source.cmake)
set(CMAKE_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/../../toolchains/mingw-w64-x86_64.cmake
    CACHE FILEPATH "" FORCE)
