// Runs a program as a child process and collects what it wrote and how it ended.
#ifndef AGENDA_TEST_PROCESS_H
#define AGENDA_TEST_PROCESS_H

#include <string>
#include <vector>

// Where the child's standard output goes.
enum class Output {
    Captured,   // a file read back into Outcome::out
    FullDevice, // /dev/full: every write fails with "no space left"
    Closed,     // no descriptor 1 at all
};

struct Outcome {
    std::string out; // empty unless Output::Captured
    std::string err;
    int status = 0; // as reported by waitpid

    [[nodiscard]] bool exitedWith(int code) const;
    [[nodiscard]] bool exitedWithFailure() const;
    [[nodiscard]] bool killedBy(int signal) const;
};

// Runs command[0] with the given arguments, the parent's environment plus `environment`
// ("NAME=value" entries, overriding any of the same name), and standard input left as it is.
Outcome run(const std::vector<std::string>& command, Output output,
            const std::vector<std::string>& environment = {});

#endif // AGENDA_TEST_PROCESS_H
