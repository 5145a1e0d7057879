# The model and the container, in process, with GoogleTest.
#
# Reads: the targets agenda_model, agenda_warnings and agenda_quick_build; GoogleTest through
# googletest.cmake, beside this file. Gives: the targets agenda_tests_code (the tests' code) and
# agenda_tests, and its tests, where GoogleTest was had (AGENDA_GOOGLETEST).
include(${CMAKE_CURRENT_LIST_DIR}/googletest.cmake)
include(GoogleTest)

if(AGENDA_GOOGLETEST)
    set(agenda_test_sources ${CMAKE_CURRENT_LIST_DIR}/model_test.cpp
                            ${CMAKE_CURRENT_LIST_DIR}/agenda_test.cpp)
    # Built quickly, since every test run waits for it: g++ and clang compile the tests' own code
    # unoptimised. What they test, agenda_model, is built as the program is. The tests' code is a
    # target of its own, given the model's include folder rather than the model: a Makefile build
    # makes a target's dependencies before it, and the longest compile of the build then starts
    # with the model's rather than after it.
    add_library(agenda_tests_code OBJECT ${agenda_test_sources})
    target_include_directories(
        agenda_tests_code PRIVATE $<TARGET_PROPERTY:agenda_model,INTERFACE_INCLUDE_DIRECTORIES>)
    target_link_libraries(agenda_tests_code PRIVATE agenda_warnings agenda_quick_build GTest::gtest)
    add_executable(agenda_tests)
    target_link_libraries(agenda_tests PRIVATE agenda_tests_code agenda_model GTest::gtest_main)
    # The tests are read from the sources rather than listed by running the program, which for a
    # Windows build means starting Wine before ctest has started anything else.
    gtest_add_tests(TARGET agenda_tests SOURCES ${agenda_test_sources})
    # GoogleTest's header, most of each file's compile, is read once for both files. clang-tidy
    # reads each file as it is written.
    if(NOT CMAKE_CXX_CLANG_TIDY)
        set_target_properties(agenda_tests_code PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    endif()
endif()
