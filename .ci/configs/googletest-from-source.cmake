# GoogleTest built for the configuration, from its sources, never the installed one, which is built
# for libstdc++ and for Linux: the sources of Debian's googletest package where it is installed, as
# CI's stages have it, and otherwise downloaded, as on a learner's machine.
set(FETCHCONTENT_TRY_FIND_PACKAGE_MODE NEVER CACHE STRING "" FORCE)
if(EXISTS /usr/src/googletest/CMakeLists.txt)
    set(FETCHCONTENT_SOURCE_DIR_GOOGLETEST /usr/src/googletest CACHE PATH "" FORCE)
endif()
