// Running other programs from a test.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

namespace kelvor {

struct Outcome {
    int ExitCode = 0;
    std::string Output;

    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& outcome, std::ostream* stream);

// Runs a shell command to its end and gathers its standard output.
Outcome Shell(const std::string& command);

// One word for the shell.
std::string Quoted(const std::string& word);

// False when the condition still doesn't hold after a generous time.
bool WaitUntil(const std::function<bool()>& condition);

// A shell command in the background, which is ended with this object.
class BackgroundProcess {
public:
    explicit BackgroundProcess(const std::string& command);
    BackgroundProcess(const BackgroundProcess&) = delete;
    ~BackgroundProcess();

    // Empty when it doesn't end by itself.
    std::optional<int> WaitForExitCode();

private:
    pid_t Id;
    std::optional<int> ExitCode;
};

} // namespace kelvor
