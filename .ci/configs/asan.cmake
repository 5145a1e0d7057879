# g++ in Debug with AddressSanitizer and UndefinedBehaviorSanitizer, over every test and the
# program; the stage asan runs the tests with the sanitizers' options that make any finding fatal
include(${CMAKE_CURRENT_LIST_DIR}/ci.cmake)
set(CMAKE_BUILD_TYPE Debug CACHE STRING "" FORCE)
set(CMAKE_CXX_COMPILER g++ CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS
    "-O1 -g -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
    CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS -fsanitize=address,undefined CACHE STRING "" FORCE)
