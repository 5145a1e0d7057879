# clang-tidy 19, as tidy does clang-tidy 14
include(${CMAKE_CURRENT_LIST_DIR}/tidy.cmake)
set(CMAKE_CXX_CLANG_TIDY clang-tidy-19 CACHE STRING "" FORCE)
