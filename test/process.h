// Runs a program as a child process and collects what it wrote and how it ended, on POSIX systems
// and on Windows alike.
#ifndef AGENDA_TEST_PROCESS_H
#define AGENDA_TEST_PROCESS_H

#include <string>
#include <vector>

// How a program's standard output, in text mode, ends a line here: Windows writes CR LF.
#ifdef _WIN32
inline constexpr char kLineEnd[] = "\r\n";
#else
inline constexpr char kLineEnd[] = "\n";
#endif

// Where the child's standard output goes.
enum class Output {
    Captured,   // a file read back into Outcome::out
    FullDevice, // a device on which every write fails for want of space; see hasFullDevice()
    Closed,     // no standard output at all
};

// Whether this system has a device that refuses every write (Linux's /dev/full; Windows has none).
[[nodiscard]] bool hasFullDevice();

struct Outcome {
    std::string out; // empty unless Output::Captured
    std::string err;
    int status = 0; // as waitpid reports it on POSIX systems, the exit code on Windows

    [[nodiscard]] bool exitedWith(int code) const;
    // Ended by abort(): killed by SIGABRT on POSIX systems, exit code 3 on Windows.
    [[nodiscard]] bool aborted() const;
};

// Runs command[0] with the given arguments, the parent's environment plus `environment`
// ("NAME=value" entries, overriding any of the same name), and standard input left as it is.
Outcome run(const std::vector<std::string>& command, Output output,
            const std::vector<std::string>& environment = {});

#endif // AGENDA_TEST_PROCESS_H
