# Cross-builds for macOS on x86-64 with zig's clang and LLVM's libc++, against zig's macOS
# headers and its stubs of libSystem, not Apple's SDK. What it builds is compiled and linked, never
# run here.
set(CMAKE_SYSTEM_NAME Darwin)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(AGENDA_ZIG_TARGET x86_64-macos)
include(${CMAKE_CURRENT_LIST_DIR}/zig.cmake)

# zig brings its own macOS headers and libraries: there is no SDK for CMake to look for.
set(CMAKE_OSX_SYSROOT "")
find_program(CMAKE_INSTALL_NAME_TOOL NAMES llvm-install-name-tool llvm-install-name-tool-14 REQUIRED)
