# The model and the container, in process, with GoogleTest.
include(googletest.cmake)
include(GoogleTest)

if(AGENDA_GOOGLETEST)
    add_executable(agenda_tests model_test.cpp agenda_test.cpp)
    target_link_libraries(agenda_tests PRIVATE agenda_model agenda_warnings GTest::gtest_main)
    # The tests are read from the sources rather than listed by running the program, which for a
    # Windows build means starting Wine before ctest has started anything else.
    gtest_add_tests(TARGET agenda_tests)
endif()
