// One interface, two ways of starting a child: the part every platform shares first, then the POSIX
// systems' way (posix_spawn), then Windows' (CreateProcess). Either way the child's standard output
// and standard error go to temporary files, read back once it has ended.
#include "process.h"

#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

// ---- Shared by every platform ----

namespace {

[[noreturn]] void fail(std::error_code error, const char* what) {
    throw std::system_error(error, what);
}

[[noreturn]] void failWithErrno(int error, const char* what) {
    fail(std::error_code(error, std::generic_category()), what);
}

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { static_cast<void>(std::fclose(file)); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// A file that the child can be given as its standard output or standard error, and that is gone
// once closed. One for each platform, below.
File temporaryFile();

std::string readBack(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char buffer[4096];
    std::size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text.append(buffer, got);
    }
    return text;
}

std::string_view nameOf(std::string_view entry) {
    return entry.substr(0, entry.find('='));
}

// Whether two names of environment variables are the same: case matters on POSIX systems, not on
// Windows. One for each platform, below.
bool sameName(std::string_view first, std::string_view second);

// `environment` with `overrides` put in place of any entries of the same name.
std::vector<std::string> withOverrides(const std::vector<std::string>& environment,
                                       const std::vector<std::string>& overrides) {
    std::vector<std::string> merged;
    for (const std::string& entry : environment) {
        bool overridden = false;
        for (const std::string& o : overrides) {
            overridden = overridden || sameName(nameOf(o), nameOf(entry));
        }
        if (!overridden) {
            merged.push_back(entry);
        }
    }
    merged.insert(merged.end(), overrides.begin(), overrides.end());
    return merged;
}

// Starts command[0] with `out` (for Output::Captured) and `err` as its standard output and
// standard error, waits for it to end, and gives its status as Outcome::status holds it. One for
// each platform, below.
int runToEnd(const std::vector<std::string>& command, Output output, std::FILE* out, std::FILE* err,
             const std::vector<std::string>& environment);

} // namespace

Outcome run(const std::vector<std::string>& command, Output output,
            const std::vector<std::string>& environment) {
    const File out = temporaryFile();
    const File err = temporaryFile();
    Outcome outcome;
    outcome.status = runToEnd(command, output, out.get(), err.get(), environment);
    outcome.out = readBack(out.get());
    outcome.err = readBack(err.get());
    return outcome;
}

#ifndef _WIN32

// ---- POSIX systems ----

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

constexpr const char* kFullDevicePath = "/dev/full";

// For the posix_spawn family, which return an error number instead of setting errno.
void check(int error, const char* what) {
    if (error != 0) {
        failWithErrno(error, what);
    }
}

bool sameName(std::string_view first, std::string_view second) {
    return first == second;
}

File temporaryFile() {
    File file(std::tmpfile());
    if (!file) {
        failWithErrno(errno, "tmpfile");
    }
    return file;
}

std::vector<std::string> parentEnvironment() {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        entries.emplace_back(*entry);
    }
    return entries;
}

// The char* array that posix_spawn wants; it points into `strings`, which must outlive it.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    pointers.reserve(strings.size() + 1);
    for (std::string& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

class FileActions {
public:
    FileActions() {
        check(posix_spawn_file_actions_init(&actions_), "posix_spawn_file_actions_init");
    }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    FileActions(FileActions&&) = delete;
    FileActions& operator=(FileActions&&) = delete;

    posix_spawn_file_actions_t* get() { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

int runToEnd(const std::vector<std::string>& command, Output output, std::FILE* out, std::FILE* err,
             const std::vector<std::string>& environment) {
    FileActions actions;
    switch (output) {
    case Output::Captured:
        check(posix_spawn_file_actions_adddup2(actions.get(), fileno(out), 1), "adddup2");
        break;
    case Output::FullDevice:
        check(posix_spawn_file_actions_addopen(actions.get(), 1, kFullDevicePath, O_WRONLY, 0),
              "addopen");
        break;
    case Output::Closed:
        check(posix_spawn_file_actions_addclose(actions.get(), 1), "addclose");
        break;
    }
    check(posix_spawn_file_actions_adddup2(actions.get(), fileno(err), 2), "adddup2");

    std::vector<std::string> arguments = command;
    std::vector<std::string> variables = withOverrides(parentEnvironment(), environment);
    const std::vector<char*> argv = pointersTo(arguments);
    const std::vector<char*> envp = pointersTo(variables);

    pid_t child = 0;
    check(posix_spawn(&child, argv[0], actions.get(), nullptr, argv.data(), envp.data()),
          "posix_spawn");
    int status = 0;
    while (waitpid(child, &status, 0) == -1) {
        if (errno != EINTR) {
            failWithErrno(errno, "waitpid");
        }
    }
    return status;
}

} // namespace

bool hasFullDevice() {
    return access(kFullDevicePath, W_OK) == 0;
}

bool Outcome::exitedWith(int code) const {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

bool Outcome::aborted() const {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT;
}

#else

// ---- Windows ----

#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace {

[[noreturn]] void failWithLastError(const char* what) {
    fail(std::error_code(static_cast<int>(GetLastError()), std::system_category()), what);
}

struct HandleCloser {
    using pointer = HANDLE;
    void operator()(HANDLE handle) const noexcept { static_cast<void>(CloseHandle(handle)); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

char upper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

bool sameName(std::string_view first, std::string_view second) {
    return std::equal(first.begin(), first.end(), second.begin(), second.end(),
                      [](char a, char b) { return upper(a) == upper(b); });
}

// Made by hand rather than by tmpfile(), which the C runtime may put in the root of the current
// drive, where an ordinary user cannot write. Inheritable, so that the child can be given it.
File temporaryFile() {
    wchar_t directory[MAX_PATH + 1];
    wchar_t path[MAX_PATH];
    if (GetTempPathW(MAX_PATH + 1, directory) == 0 ||
        GetTempFileNameW(directory, L"agt", 0, path) == 0) {
        failWithLastError("temporary file name");
    }
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const HANDLE handle = CreateFileW(
        path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
        &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        failWithLastError("CreateFile");
    }
    // The descriptor, and then the FILE made from it, own the handle from here on.
    const int descriptor =
        _open_osfhandle(reinterpret_cast<std::intptr_t>(handle), _O_RDWR | _O_BINARY);
    if (descriptor == -1) {
        const int error = errno;
        static_cast<void>(CloseHandle(handle));
        failWithErrno(error, "_open_osfhandle");
    }
    File file(_fdopen(descriptor, "w+b"));
    if (!file) {
        const int error = errno;
        static_cast<void>(_close(descriptor));
        failWithErrno(error, "_fdopen");
    }
    return file;
}

HANDLE handleOf(std::FILE* file) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file)));
}

std::vector<std::string> parentEnvironment() {
    const std::unique_ptr<char, decltype(&FreeEnvironmentStringsA)> block(GetEnvironmentStringsA(),
                                                                          &FreeEnvironmentStringsA);
    if (!block) {
        failWithLastError("GetEnvironmentStrings");
    }
    std::vector<std::string> entries;
    for (const char* entry = block.get(); *entry != '\0'; entry += std::strlen(entry) + 1) {
        entries.emplace_back(entry);
    }
    return entries;
}

// What CreateProcess takes: the entries sorted by name, case aside, each ended by a NUL, and one
// more NUL after the last.
std::string environmentBlock(std::vector<std::string> entries) {
    std::sort(entries.begin(), entries.end(), [](const std::string& a, const std::string& b) {
        const std::string_view first = nameOf(a);
        const std::string_view second = nameOf(b);
        return std::lexicographical_compare(first.begin(), first.end(), second.begin(),
                                            second.end(),
                                            [](char x, char y) { return upper(x) < upper(y); });
    });
    std::string block;
    for (const std::string& entry : entries) {
        block += entry;
        block += '\0';
    }
    block += '\0';
    return block;
}

// One argument as the C runtime's parser reads it back: in quotes, with a backslash before each
// quote inside, and the backslashes that come before a quote doubled.
std::string quoted(const std::string& argument) {
    std::string result = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        result.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        result += c;
        backslashes = 0;
    }
    result.append(2 * backslashes, '\\');
    result += '"';
    return result;
}

int runToEnd(const std::vector<std::string>& command, Output output, std::FILE* out, std::FILE* err,
             const std::vector<std::string>& environment) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdError = handleOf(err);
    switch (output) {
    case Output::Captured:
        startup.hStdOutput = handleOf(out);
        break;
    case Output::FullDevice:
        throw std::invalid_argument("Windows has no device that refuses every write");
    case Output::Closed:
        startup.hStdOutput = nullptr;
        break;
    }

    std::string commandLine;
    for (const std::string& argument : command) {
        commandLine += (commandLine.empty() ? "" : " ") + quoted(argument);
    }
    std::string block = environmentBlock(withOverrides(parentEnvironment(), environment));

    PROCESS_INFORMATION started{};
    if (CreateProcessA(command[0].c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                       block.data(), nullptr, &startup, &started) == 0) {
        failWithLastError("CreateProcess");
    }
    const Handle process(started.hProcess);
    const Handle thread(started.hThread);
    DWORD code = 0;
    if (WaitForSingleObject(process.get(), INFINITE) != WAIT_OBJECT_0 ||
        GetExitCodeProcess(process.get(), &code) == 0) {
        failWithLastError("waiting for the child");
    }
    return static_cast<int>(code);
}

} // namespace

bool hasFullDevice() {
    return false;
}

bool Outcome::exitedWith(int code) const {
    return status == code;
}

bool Outcome::aborted() const {
    return status == 3;
}

#endif
