# The model and the container, in process, with GoogleTest.
#
# Reads: the targets agenda_model, agenda_warnings and agenda_quick_build; GoogleTest through
# googletest.cmake, beside this file. Gives: the target agenda_tests and its tests, where
# GoogleTest was had (AGENDA_GOOGLETEST).
include(${CMAKE_CURRENT_LIST_DIR}/googletest.cmake)
include(GoogleTest)

if(AGENDA_GOOGLETEST)
    add_executable(agenda_tests ${CMAKE_CURRENT_LIST_DIR}/model_test.cpp
                                ${CMAKE_CURRENT_LIST_DIR}/agenda_test.cpp)
    # Built quickly, since every test run waits for it: g++ and clang compile the tests' own code
    # unoptimised. What they test, agenda_model, is built as the program is.
    target_link_libraries(agenda_tests PRIVATE agenda_model agenda_warnings agenda_quick_build
                                               GTest::gtest_main)
    # The tests are read from the sources rather than listed by running the program, which for a
    # Windows build means starting Wine before ctest has started anything else.
    gtest_add_tests(TARGET agenda_tests)
    # GoogleTest's header, most of each file's compile, is read once for both files. clang-tidy
    # reads each file as it is written.
    if(NOT CMAKE_CXX_CLANG_TIDY)
        set_target_properties(agenda_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    endif()
endif()
