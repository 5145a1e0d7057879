# The model and the container, in process, with GoogleTest.
include(googletest.cmake)
include(GoogleTest)

if(AGENDA_GOOGLETEST)
    add_executable(agenda_tests model_test.cpp agenda_test.cpp)
    target_link_libraries(agenda_tests PRIVATE agenda_model agenda_warnings GTest::gtest_main)
    # The tests are read from the sources rather than listed by running the program, which for a
    # Windows build means starting Wine before ctest has started anything else.
    gtest_add_tests(TARGET agenda_tests)
    # Built quickly, since every test run waits for it: GoogleTest's header, most of each file's
    # compile, is read once for both files, and g++ and clang compile the tests' own code
    # unoptimised. What they test, agenda_model, is built as the program is. clang-tidy reads each
    # file as it is written.
    if(NOT CMAKE_CXX_CLANG_TIDY)
        set_target_properties(agenda_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
    endif()
    if(agenda_gnu_like)
        target_compile_options(agenda_tests PRIVATE -O0)
    endif()
endif()
