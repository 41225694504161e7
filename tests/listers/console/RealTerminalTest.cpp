// Runs a program on the real terminal device, inside tmux.
#include "tests/support/Files.h"
#include "tests/support/Processes.h"

#include <gmock/gmock.h>

#include <csignal>

namespace kelvor {
namespace {

using testing::HasSubstr;

class RealTerminal : public testing::Test {
protected:
    void SetUp() override
    {
        Dir.Write("script", "echo earlier output; stty -g >before\n" + Quoted(CONSOLE_PROBE) +
                                " 2>log\necho $? >code; stty -g >after; echo ended; read line\n");
        Tmux("new-session -d -x 80 -y 25 -c " + Quoted(Dir.Path()) + " sh script");
        ASSERT_TRUE(WaitForScreen("Some text"));
    }

    void TearDown() override { Tmux("kill-server"); }

    std::string Tmux(const std::string& command)
    {
        return Shell("tmux -u -f /dev/null -S " + Quoted(Dir / "socket") + ' ' + command).Output;
    }

    bool WaitForScreen(const std::string& text)
    {
        return WaitUntil([&] { return Tmux("capture-pane -p").find(text) != std::string::npos; });
    }

    std::string Modes()
    {
        return Tmux("display -p '#{alternate_on} #{mouse_any_flag} #{cursor_flag}'");
    }

    void ExpectTerminalGivenBack(int exitCode)
    {
        ASSERT_TRUE(WaitForScreen("ended"));
        EXPECT_THAT(Tmux("capture-pane -p"), HasSubstr("earlier output"));
        EXPECT_EQ(Modes(), "0 0 1\n");
        EXPECT_EQ(Dir.Read("after"), Dir.Read("before"));
        EXPECT_EQ(Dir.Read("code"), std::to_string(exitCode) + '\n');
    }

    TempDir Dir;
};

TEST_F(RealTerminal, ShowsAPopupAndReadsKeysAndClicks)
{
    EXPECT_THAT(Tmux("capture-pane -p"), HasSubstr("│  ╔═══ Title ══╗   │"));
    EXPECT_THAT(Tmux("capture-pane -p -e"), HasSubstr("\33[44m╔"));
    EXPECT_EQ(Modes(), "1 1 0\n");

    Tmux("send-keys Space");
    EXPECT_TRUE(WaitForScreen("└───────────────────┘"));

    Tmux("send-keys a Enter BSpace C-c F1 S-F1 C-F12 M-x M-1 C-Left M-Home BTab");
    Tmux("send-keys -l " + Quoted("\33[<18;5;3M\33[<18;5;3m"));
    const std::string codes = "\n97 13 8 3 1801 4801 3812 2024 2101 3704 2701 4001 3902 ";
    EXPECT_TRUE(WaitUntil([&] { return Dir.Read("log").ends_with(codes); })) << Dir.Read("log");

    Tmux("send-keys q");
    ExpectTerminalGivenBack(0);
}

TEST_F(RealTerminal, IsGivenBackAfterSigint)
{
    kill(std::stoi(Dir.Read("log")), SIGINT);
    ExpectTerminalGivenBack(128 + SIGINT);
}

TEST_F(RealTerminal, IsGivenBackAfterSigterm)
{
    kill(std::stoi(Dir.Read("log")), SIGTERM);
    ExpectTerminalGivenBack(128 + SIGTERM);
}

} // namespace
} // namespace kelvor
