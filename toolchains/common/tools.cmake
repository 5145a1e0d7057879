# agenda_tools: the folder that keeps the tools .ci/tools fetches, AGENDA_TOOLS, by default the
# user's cache folder. This is the one definition for CMake, which every toolchain file that uses a
# kept tool includes; .ci/lib.sh holds the one for bash.
if(NOT "$ENV{AGENDA_TOOLS}" STREQUAL "")
    set(agenda_tools "$ENV{AGENDA_TOOLS}")
elseif(NOT "$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(agenda_tools "$ENV{XDG_CACHE_HOME}/agenda")
else()
    set(agenda_tools "$ENV{HOME}/.cache/agenda")
endif()
