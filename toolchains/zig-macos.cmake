# Cross-builds for macOS with zig's clang and LLVM's libc++, against zig's macOS headers and its
# stubs of libSystem, not Apple's SDK. What it builds is compiled and linked, never run here.
# AGENDA_ZIG_TARGET says for which machine: x86_64-macos or aarch64-macos, as the presets
# macos-x86_64 and macos-arm64 set it.
if(NOT AGENDA_ZIG_TARGET MATCHES "^(x86_64|aarch64)-macos$")
    message(FATAL_ERROR "Configure with -D AGENDA_ZIG_TARGET=x86_64-macos or aarch64-macos, not "
                        "\"${AGENDA_ZIG_TARGET}\".")
endif()
set(CMAKE_SYSTEM_NAME Darwin)
if(AGENDA_ZIG_TARGET MATCHES "^aarch64")
    set(CMAKE_SYSTEM_PROCESSOR arm64)
else()
    set(CMAKE_SYSTEM_PROCESSOR x86_64)
endif()
include(${CMAKE_CURRENT_LIST_DIR}/common/zig.cmake)

# zig brings its own macOS headers and libraries: there is no SDK for CMake to look for.
set(CMAKE_OSX_SYSROOT "")
find_program(CMAKE_INSTALL_NAME_TOOL NAMES llvm-install-name-tool llvm-install-name-tool-14 REQUIRED)
