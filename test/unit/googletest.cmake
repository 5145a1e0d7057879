# GoogleTest for the tests, in one order on every CMake the project supports (FetchContent looks
# for installed packages itself only from 3.24): a source tree named by
# FETCHCONTENT_SOURCE_DIR_GOOGLETEST; else the installed GoogleTest, unless
# FETCHCONTENT_TRY_FIND_PACKAGE_MODE is NEVER; else release 1.18.0, downloaded with git, unless
# FETCHCONTENT_FULLY_DISCONNECTED forbids it. AGENDA_GOOGLETEST says whether it was had: where it
# cannot be, configuring stops and says why, or with AGENDA_REQUIRE_GOOGLETEST off goes on
# without the suites that need it.
#
# The download fetches the pinned commit alone, by its hash, which names the content itself: a
# moved tag cannot change it, and a repository that lacks it refuses. FetchContent's own git
# download cannot do that (GIT_SHALLOW still takes the tip of every branch), and before CMake 3.30
# it downloads through a build of its own, whose steps refuse a folder whose path holds a "#". So
# the commit is fetched here, and FetchContent is handed the tree.
set(AGENDA_GOOGLETEST_REPOSITORY https://github.com/google/googletest.git)
set(AGENDA_GOOGLETEST_COMMIT 063de7e9578f82b369302001269680b4b1553359) # v1.18.0
include(FetchContent)

if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST
   AND NOT FETCHCONTENT_TRY_FIND_PACKAGE_MODE STREQUAL "NEVER")
    find_package(GTest QUIET)
endif()
if(GTest_FOUND)
    set(AGENDA_GOOGLETEST ON)
    return()
endif()
# Where the tests go on without GoogleTest, a download that failed once is not tried again at each
# configure, which every change to src/agenda.cpp or to the docs brings.
if(NOT AGENDA_REQUIRE_GOOGLETEST AND AGENDA_GOOGLETEST_MISSING)
    message(STATUS "Without GoogleTest, as before: ${AGENDA_GOOGLETEST_MISSING}")
    set(AGENDA_GOOGLETEST OFF)
    return()
endif()

# agenda_git(FOLDER RESULT ERRORS ARGS...): one git step in FOLDER; RESULT is how it ended, ERRORS
# what git said.
function(agenda_git folder result_var errors_var)
    execute_process(
        COMMAND "${GIT_EXECUTABLE}" -c init.defaultBranch=main -c advice.detachedHead=false ${ARGN}
        WORKING_DIRECTORY "${folder}"
        RESULT_VARIABLE result
        ERROR_VARIABLE errors
        TIMEOUT 600)
    set(${result_var} "${result}" PARENT_SCOPE)
    set(${errors_var} "${errors}" PARENT_SCOPE)
endfunction()

# agenda_git_head(DIR VAR): VAR is the commit checked out in DIR, or empty if there is none.
function(agenda_git_head dir var)
    set(head "")
    if(EXISTS "${dir}/.git")
        execute_process(
            COMMAND "${GIT_EXECUTABLE}" rev-parse HEAD
            WORKING_DIRECTORY "${dir}"
            OUTPUT_VARIABLE head
            OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    set(${var} "${head}" PARENT_SCOPE)
endfunction()

# agenda_fetch_googletest(DIR OBSTACLE REMEDY): DIR holds the pinned commit, checked out; or
# OBSTACLE says what stood in the way and REMEDY what would remove it.
function(agenda_fetch_googletest dir obstacle_var remedy_var)
    set(${obstacle_var} "" PARENT_SCOPE)
    find_package(Git QUIET)
    if(GIT_FOUND)
        agenda_git_head("${dir}" head)
        if(head STREQUAL AGENDA_GOOGLETEST_COMMIT)
            return()
        endif()
    endif()
    if(FETCHCONTENT_FULLY_DISCONNECTED)
        set(${obstacle_var} "FETCHCONTENT_FULLY_DISCONNECTED is on, which forbids every download"
            PARENT_SCOPE)
        set(${remedy_var}
            "configure again with -D FETCHCONTENT_FULLY_DISCONNECTED=OFF where git can reach it"
            PARENT_SCOPE)
        return()
    endif()
    if(NOT GIT_FOUND)
        set(${obstacle_var} "git, which downloads it, is not installed" PARENT_SCOPE)
        set(${remedy_var} "install git (Debian: apt-get install git)" PARENT_SCOPE)
        return()
    endif()
    # Into a folder of its own first, so that a download cut short never looks like a finished one.
    set(partial "${dir}.partial")
    file(REMOVE_RECURSE "${dir}" "${partial}")
    file(MAKE_DIRECTORY "${partial}")
    message(STATUS "Downloading GoogleTest ${AGENDA_GOOGLETEST_COMMIT} with git")
    agenda_git("${partial}" failed errors init --quiet)
    if(NOT failed)
        agenda_git("${partial}" failed errors fetch --quiet --depth 1
                   ${AGENDA_GOOGLETEST_REPOSITORY} ${AGENDA_GOOGLETEST_COMMIT})
    endif()
    if(NOT failed)
        agenda_git("${partial}" failed errors checkout --quiet FETCH_HEAD)
    endif()
    agenda_git_head("${partial}" head)
    if(NOT head STREQUAL AGENDA_GOOGLETEST_COMMIT)
        string(STRIP "${errors}" errors)
        string(REGEX REPLACE "[ \n]+" " " errors "${errors}")
        set(${obstacle_var}
            "git could not fetch commit ${AGENDA_GOOGLETEST_COMMIT} from ${AGENDA_GOOGLETEST_REPOSITORY} (${errors})"
            PARENT_SCOPE)
        set(${remedy_var} "configure again where git can reach it" PARENT_SCOPE)
        return()
    endif()
    file(RENAME "${partial}" "${dir}")
endfunction()

if(NOT FETCHCONTENT_SOURCE_DIR_GOOGLETEST)
    set(agenda_googletest_dir "${FETCHCONTENT_BASE_DIR}/googletest-src")
    agenda_fetch_googletest("${agenda_googletest_dir}" agenda_obstacle agenda_remedy)
    if(agenda_obstacle)
        # Say plainly what is missing and the ways to supply it from here, rather than leave the
        # reader to git's output.
        if(FETCHCONTENT_TRY_FIND_PACKAGE_MODE STREQUAL "NEVER")
            # An installed GoogleTest is never looked at then, so installing one cannot help.
            set(agenda_missing "is to be built from source here")
            set(agenda_ways "${agenda_remedy}")
        else()
            set(agenda_missing "is not installed")
            set(agenda_ways "install it (Debian: apt-get install libgtest-dev)" "${agenda_remedy}")
        endif()
        list(APPEND agenda_ways
             "point -D FETCHCONTENT_SOURCE_DIR_GOOGLETEST=DIR at a GoogleTest source tree (Debian's googletest package puts one in /usr/src/googletest)"
        )
        list(JOIN agenda_ways ", or " agenda_ways)
        string(CONCAT agenda_why "GoogleTest ${agenda_missing} and cannot be downloaded: "
                      "${agenda_obstacle}. Either ${agenda_ways}.")
        if(NOT AGENDA_REQUIRE_GOOGLETEST)
            # Not a warning: going on without GoogleTest is what was asked for, and a learner
            # offline should meet one plain line, not a CMake warning with its call stack.
            message(STATUS "Without GoogleTest, the tests of the model and the container are "
                           "left out; the program's and the docs' checks run. ${agenda_why} Then "
                           "configure with -U AGENDA_GOOGLETEST_MISSING to try again.")
            set(AGENDA_GOOGLETEST_MISSING "${agenda_obstacle}" CACHE INTERNAL
                "Why GoogleTest could not be had, when it was last tried")
            set(AGENDA_GOOGLETEST OFF)
            return()
        endif()
        # The program needs none of it: BUILD_TESTING is turned off in the cache, so that
        # configuring the same folder without it builds the program.
        set_property(CACHE BUILD_TESTING PROPERTY VALUE OFF)
        message(FATAL_ERROR
                    "The tests need GoogleTest. ${agenda_why} The program alone needs none of "
                    "this: BUILD_TESTING is now off in this folder, and configuring it again "
                    "without -D BUILD_TESTING=ON builds the program.")
    endif()
    set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST "${agenda_googletest_dir}")
endif()

# Only gtest itself, built within this project: no gmock, no install rules of its own, on MSVC the
# same runtime library as the project's own targets, and none of the project's analysis, which is
# for the project's own sources.
FetchContent_Declare(googletest SOURCE_DIR "${FETCHCONTENT_SOURCE_DIR_GOOGLETEST}")
set(BUILD_GMOCK OFF)
set(INSTALL_GTEST OFF)
set(gtest_force_shared_crt ON)
FetchContent_MakeAvailable(googletest)
set_target_properties(gtest gtest_main PROPERTIES CXX_CLANG_TIDY "")
set(AGENDA_GOOGLETEST ON)
