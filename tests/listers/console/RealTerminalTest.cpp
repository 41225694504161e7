// Runs a program on the real terminal device, inside tmux.
#include "tests/support/Files.h"
#include "tests/support/Processes.h"

#include <gmock/gmock.h>

#include <csignal>

namespace kelvor {
namespace {

using testing::HasSubstr;

// Each test starts its own tmux server, whose shell script runs the probe in an 80 by 25 pane.
// Tests type through tmux, read the pane back as text, and find the probe's process number and key
// codes in the file "log".
class RealTerminal : public testing::Test {
protected:
    void SetUp() override
    {
        // The sanitizers are kept from handling the probe's signals.
        Dir.Write("script", "echo earlier output; stty -g >before; ulimit -c 0\n"
                            "ASAN_OPTIONS=handle_segv=0 " +
                                Quoted(CONSOLE_PROBE) +
                                " 2>log\necho $? >code; stty -g >after; echo ended; read line\n");
        Tmux("new-session -d -x 80 -y 25 -c " + Quoted(Dir.Path()) + " sh script");
        // The prompt comes after the process number has been written, so from here on Signal can
        // read it from the log.
        ASSERT_TRUE(WaitForScreen("Press a key:"));
    }

    void TearDown() override { Tmux("kill-server"); }

    void OpenPopup()
    {
        Tmux("send-keys Enter");
        ASSERT_TRUE(WaitForScreen("Some text"));
    }

    // The number is the log's first line; stoi stops at its end and ignores the key codes below.
    void Signal(int signalNumber) { kill(std::stoi(Dir.Read("log")), signalNumber); }

    void Resize(const std::string& columns, const std::string& rows)
    {
        Tmux("resize-window -x " + columns + " -y " + rows);
        // The pane's size may change a little later than the command returns, so this waits until
        // the terminal device itself reports it, rows first.
        ASSERT_TRUE(WaitUntil([&] {
            return Tmux("display -p '#{pane_tty}' | xargs stty size -F") ==
                   rows + ' ' + columns + '\n';
        }));
    }

    std::string Tmux(const std::string& command)
    {
        // The socket in the test's own directory keeps kill-server away from other tmux sessions,
        // and /dev/null replaces the user's settings.
        return Shell("tmux -u -f /dev/null -S " + Quoted(Dir / "socket") + ' ' + command).Output;
    }

    bool WaitForScreen(const std::string& text)
    {
        return WaitUntil([&] { return Tmux("capture-pane -p").find(text) != std::string::npos; });
    }

    std::string Modes()
    {
        // "1 1 0" means alternate screen, mouse reports on and cursor hidden; "0 0 1" is an
        // ordinary terminal.
        return Tmux("display -p '#{alternate_on} #{mouse_any_flag} #{cursor_flag}'");
    }

    void ExpectTerminalGivenBack(int exitCode)
    {
        // The script prints "ended" after writing "code" and "after", so both files are complete
        // by then.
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
    OpenPopup();
    EXPECT_THAT(Tmux("capture-pane -p"), HasSubstr("│  ╔═══ Title ══╗   │"));
    EXPECT_THAT(Tmux("capture-pane -p -e"), HasSubstr("\33[44m╔"));
    EXPECT_EQ(Modes(), "1 1 0\n");

    Tmux("send-keys Space");
    EXPECT_TRUE(WaitForScreen("└───────────────────┘"));

    Tmux("send-keys a Enter BSpace C-c F1 S-F1 C-F12 M-x M-1 C-Left M-Home BTab");
    Tmux("send-keys -l " + Quoted("\33[<18;5;3M\33[<18;5;3m"));
    // The leading line break is the one after the process number, so no code may come before 97.
    // The Space that closed the pop-up is therefore not among them.
    const std::string codes = "\n97 13 8 3 1801 4801 3812 2024 2101 3704 2701 4001 3902 ";
    EXPECT_TRUE(WaitUntil([&] { return Dir.Read("log").ends_with(codes); })) << Dir.Read("log");

    Tmux("send-keys q");
    ExpectTerminalGivenBack(0);
}

TEST_F(RealTerminal, ReadingKeysLeavesOrdinaryOutputAlone)
{
    EXPECT_EQ(Modes(), "0 0 1\n");
    Tmux("send-keys q");
    ExpectTerminalGivenBack(0);
    EXPECT_THAT(
        Tmux("capture-pane -p"),
        testing::StartsWith("earlier output\nWelcome\nPress a key:\nYou pressed 113\nended\n"));
}

TEST_F(RealTerminal, PopupsFollowAResize)
{
    OpenPopup();
    Tmux("send-keys Space");
    ASSERT_TRUE(WaitForScreen("└───────────────────┘"));
    const std::string withoutPopup = Tmux("capture-pane -p");

    Resize("40", "12");
    Tmux("send-keys p");
    // The box is 14 wide, which on 40 columns leaves 12 blanks before it and 14 after.
    EXPECT_TRUE(WaitForScreen('\n' + std::string(12, ' ') + "║ Other text ║\n"))
        << Tmux("capture-pane -p");

    // The screen shrinks below the size of the pop-up and grows again while it is open. Closing it
    // must still bring back the whole earlier picture.
    Resize("20", "4");
    Resize("80", "25");
    Tmux("send-keys Space");
    EXPECT_TRUE(WaitForScreen(withoutPopup)) << Tmux("capture-pane -p");
}

TEST_F(RealTerminal, ASignalThatTheProgramHandlesIsLeftToIt)
{
    OpenPopup();
    Signal(SIGUSR1);
    Tmux("send-keys Space q");
    ExpectTerminalGivenBack(0);
}

TEST_F(RealTerminal, IsGivenBackAfterASignalWhileOnlyKeysAreRead)
{
    Signal(SIGTERM);
    // The shell reports death by a signal as 128 plus its number, so the probe must still die of
    // the signal after restoring the terminal.
    ExpectTerminalGivenBack(128 + SIGTERM);
}

// Here the signal comes while a pop-up is open, when screen, mouse and cursor modes all have to be
// undone.
class FatalSignal : public RealTerminal, public testing::WithParamInterface<int> {};

TEST_P(FatalSignal, GivesTheTerminalBack)
{
    OpenPopup();
    Signal(GetParam());
    ExpectTerminalGivenBack(128 + GetParam());
}

INSTANTIATE_TEST_SUITE_P(RealTerminal, FatalSignal,
                         testing::Values(SIGINT, SIGTERM, SIGABRT, SIGPIPE, SIGSEGV, SIGALRM));

} // namespace
} // namespace kelvor
