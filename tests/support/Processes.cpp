/*
 * Runs shell commands for tests, either to their end with the output gathered or in the
 * background. Both ways turn the wait status into one exit code. A background process is polled
 * until it ends or time runs out, and its destructor relies on the same wait after asking it to
 * stop.
 */
#include "tests/support/Processes.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ostream>
#include <thread>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kelvor {
namespace {

// Death by a signal is told as shells do it: SIGTERM, number 15, gives 143.
int ExitCodeOf(int status)
{
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

void PrintTo(const Outcome& outcome, std::ostream* stream)
{
    *stream << "exit code " << outcome.ExitCode << " after:\n" << outcome.Output;
}

Outcome Shell(const std::string& command)
{
    std::FILE* const pipe = popen(command.c_str(), "r");
    Outcome outcome;
    // An int keeps the byte 0xFF distinct from EOF.
    for (int ch = 0; (ch = std::fgetc(pipe)) != EOF;)
        outcome.Output += static_cast<char>(ch);
    outcome.ExitCode = ExitCodeOf(pclose(pipe));
    return outcome;
}

std::string Quoted(const std::string& word)
{
    std::string quoted = "'";
    // Nothing can be escaped within single quotes, so they are closed and reopened around an
    // escaped one: it's becomes 'it'\''s'.
    for (const char ch : word)
        quoted += ch == '\'' ? "'\\''" : std::string(1, ch);
    return quoted + "'";
}

bool WaitUntil(const std::function<bool()>& condition)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 20s;
    while (!condition()) {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

BackgroundProcess::BackgroundProcess(const std::string& command) : Id(fork())
{
    if (Id == 0) {
        // Ends the child too if the test dies without running destructors.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // With "exec" the command takes the shell's place, so Id is its own and signals reach it
        // directly.
        execl("/bin/sh", "sh", "-c", ("exec " + command).c_str(), nullptr);
        _exit(127);
    }
}

BackgroundProcess::~BackgroundProcess()
{
    // Once the exit code has been collected, the system may give the same Id to another process.
    if (Id < 0 || ExitCode)
        return;
    kill(Id, SIGTERM);
    if (!WaitForExitCode())
        kill(Id, SIGKILL);
}

std::optional<int> BackgroundProcess::WaitForExitCode()
{
    WaitUntil([this] {
        // A child can be waited for only once, so a known exit code is kept and not asked for
        // again.
        if (int status = 0; !ExitCode && waitpid(Id, &status, WNOHANG) == Id)
            ExitCode = ExitCodeOf(status);
        return ExitCode.has_value();
    });
    return ExitCode;
}

} // namespace kelvor
