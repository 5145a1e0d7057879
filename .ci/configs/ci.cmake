# What every CI configuration shares: the tests, and every warning an error. Included first by
# each, which then sets what is its own; FORCE lets a change here or there reach a build folder
# already configured, while a -D given after -C on the command line still has the last word.
set(BUILD_TESTING ON CACHE BOOL "" FORCE)
set(AGENDA_WARNINGS_AS_ERRORS ON CACHE BOOL "" FORCE)
set(CMAKE_BUILD_TYPE Release CACHE STRING "" FORCE)
