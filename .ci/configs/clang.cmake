# clang++ on libstdc++
include(${CMAKE_CURRENT_LIST_DIR}/ci.cmake)
set(CMAKE_CXX_COMPILER clang++ CACHE STRING "" FORCE)
