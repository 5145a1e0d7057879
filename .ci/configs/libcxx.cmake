# clang++ on LLVM 14's libc++, GoogleTest built for it
include(${CMAKE_CURRENT_LIST_DIR}/ci.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/googletest-from-source.cmake)
set(CMAKE_CXX_COMPILER clang++ CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS -stdlib=libc++ CACHE STRING "" FORCE)
