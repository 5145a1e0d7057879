#include "process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

namespace {

[[noreturn]] void fail(int error, const char* what) {
    throw std::system_error(error, std::generic_category(), what);
}

// For the posix_spawn family, which return an error number instead of setting errno.
void check(int error, const char* what) {
    if (error != 0) {
        fail(error, what);
    }
}

struct FileCloser {
    void operator()(std::FILE* file) const noexcept { static_cast<void>(std::fclose(file)); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File temporaryFile() {
    File file(std::tmpfile());
    if (!file) {
        fail(errno, "tmpfile");
    }
    return file;
}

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

// The parent's environment with `overrides` put in place of any entries of the same name.
std::vector<std::string> mergedEnvironment(const std::vector<std::string>& overrides) {
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view name = nameOf(*entry);
        bool overridden = false;
        for (const std::string& o : overrides) {
            overridden = overridden || nameOf(o) == name;
        }
        if (!overridden) {
            merged.emplace_back(*entry);
        }
    }
    merged.insert(merged.end(), overrides.begin(), overrides.end());
    return merged;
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

} // namespace

bool Outcome::exitedWith(int code) const {
    return WIFEXITED(status) && WEXITSTATUS(status) == code;
}

bool Outcome::exitedWithFailure() const {
    return WIFEXITED(status) && WEXITSTATUS(status) != 0;
}

bool Outcome::killedBy(int signal) const {
    return WIFSIGNALED(status) && WTERMSIG(status) == signal;
}

Outcome run(const std::vector<std::string>& command, Output output,
            const std::vector<std::string>& environment) {
    const File out = temporaryFile();
    const File err = temporaryFile();

    FileActions actions;
    switch (output) {
    case Output::Captured:
        check(posix_spawn_file_actions_adddup2(actions.get(), fileno(out.get()), 1), "adddup2");
        break;
    case Output::FullDevice:
        check(posix_spawn_file_actions_addopen(actions.get(), 1, "/dev/full", O_WRONLY, 0),
              "addopen");
        break;
    case Output::Closed:
        check(posix_spawn_file_actions_addclose(actions.get(), 1), "addclose");
        break;
    }
    check(posix_spawn_file_actions_adddup2(actions.get(), fileno(err.get()), 2), "adddup2");

    std::vector<std::string> arguments = command;
    std::vector<std::string> variables = mergedEnvironment(environment);
    const std::vector<char*> argv = pointersTo(arguments);
    const std::vector<char*> envp = pointersTo(variables);

    pid_t child = 0;
    check(posix_spawn(&child, argv[0], actions.get(), nullptr, argv.data(), envp.data()),
          "posix_spawn");
    Outcome outcome;
    while (waitpid(child, &outcome.status, 0) == -1) {
        if (errno != EINTR) {
            fail(errno, "waitpid");
        }
    }
    outcome.out = readBack(out.get());
    outcome.err = readBack(err.get());
    return outcome;
}
