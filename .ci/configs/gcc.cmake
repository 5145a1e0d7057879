# g++ on libstdc++, the program also run under valgrind memcheck
include(${CMAKE_CURRENT_LIST_DIR}/ci.cmake)
set(CMAKE_CXX_COMPILER g++ CACHE STRING "" FORCE)
set(AGENDA_MEMCHECK ON CACHE BOOL "" FORCE)
