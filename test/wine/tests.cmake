# Windows programs under Wine: their runtime beside them, one Wine server for all.
#
# Reads: AGENDA_WINDOWS_RUNTIME_DLLS (a Windows toolchain's runtime), WIN32, CMAKE_CROSSCOMPILING,
# CMAKE_CROSSCOMPILING_EMULATOR, the targets agenda and agenda_failing_alloc.
# Gives: the tests Wine.start and Wine.stop, and agenda_wine_every_test(TESTS).

# A runtime of Windows' own that the toolchain names, such as Microsoft's ucrtbase.dll, goes into
# the program's folder, where the experiments' program is too, and the test programs': Windows
# looks for a program's DLLs in its own folder first. An exercise's program, in a folder of its
# own, runs on Wine's builtin runtime.
if(AGENDA_WINDOWS_RUNTIME_DLLS)
    set(agenda_copies "")
    foreach(folder $<TARGET_FILE_DIR:agenda> $<TARGET_FILE_DIR:agenda_failing_alloc>)
        list(APPEND agenda_copies COMMAND ${CMAKE_COMMAND} -E make_directory "${folder}" COMMAND
             ${CMAKE_COMMAND} -E copy_if_different ${AGENDA_WINDOWS_RUNTIME_DLLS} "${folder}")
    endforeach()
    add_custom_target(agenda_windows_runtime ALL ${agenda_copies} VERBATIM)
endif()

# Every Windows program started here runs in one Wine prefix of this build folder, whose server
# one test starts before the others and another stops after them. Started by the first Windows
# program, the server and its helpers would hold that program's output open until the server
# stopped waiting for more, and each test would wait for them.
set(agenda_wine OFF)
if(WIN32 AND CMAKE_CROSSCOMPILING)
    set(agenda_wine ON)
    set(agenda_wine_prefix ${PROJECT_BINARY_DIR}/wine)
    find_program(WINESERVER_PATH wineserver)
    foreach(action start stop)
        add_test(NAME Wine.${action}
                 COMMAND ${CMAKE_COMMAND} -DACTION=${action} -DPREFIX=${agenda_wine_prefix}
                         -DWINESERVER=${WINESERVER_PATH} "-DWINE=${CMAKE_CROSSCOMPILING_EMULATOR}"
                         -P ${CMAKE_CURRENT_LIST_DIR}/server.cmake)
    endforeach()
    set_tests_properties(Wine.start PROPERTIES FIXTURES_SETUP wine)
    set_tests_properties(Wine.stop PROPERTIES FIXTURES_CLEANUP wine)
endif()

# agenda_wine_every_test(TESTS): each of TESTS but Wine's own runs in that prefix, with Wine's own
# diagnostics kept off the programs' standard error, which the tests read. Called on every test
# once all are declared (test/CMakeLists.txt).
function(agenda_wine_every_test tests)
    if(NOT agenda_wine)
        return()
    endif()
    list(REMOVE_ITEM tests Wine.start Wine.stop)
    set_property(TEST ${tests} APPEND PROPERTY FIXTURES_REQUIRED wine)
    set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT "WINEPREFIX=${agenda_wine_prefix}"
                                                           "WINEDEBUG=-all")
endfunction()
