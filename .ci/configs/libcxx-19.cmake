# clang++ 19 on libc++ 19 with lldb 19, made ready by `bash .ci/llvm19`, GoogleTest built for it
include(${CMAKE_CURRENT_LIST_DIR}/ci.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/googletest-from-source.cmake)
set(CMAKE_TOOLCHAIN_FILE ${CMAKE_CURRENT_LIST_DIR}/../../toolchains/libcxx-19.cmake
    CACHE FILEPATH "" FORCE)
