# clang-tidy 14 over the project's own sources and the experiments (never GoogleTest's), any finding
# an error: the build of the targets all and experiments is the check
include(${CMAKE_CURRENT_LIST_DIR}/ci.cmake)
set(CMAKE_CXX_COMPILER clang++ CACHE STRING "" FORCE)
set(CMAKE_CXX_CLANG_TIDY clang-tidy CACHE STRING "" FORCE)
