// The real devices, fed through pipes and files.
#include "listers/console/ConsoleLib.h"
#include "listers/console/devices/LinuxGamePort.h"
#include "listers/console/devices/TerminalMouse.h"
#include "tests/listers/console/FakeDevices.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace kelvor {
namespace {

// Puts the real input decoder and mouse behind the library's public routines. Bytes that a test
// sends into the pipe come out of GetKey and its relatives, while the screen paints into a fake
// display.
class TerminalDevices : public testing::Test {
protected:
    TerminalDevices()
    {
        ReplacedDevice<Keyboard> = &Input;
        ReplacedDevice<MouseDriver> = &Mouse;
        MouseInit();
    }

    ~TerminalDevices() override
    {
        // Clears the device pointers before Input and Mouse, to which they point, are destroyed.
        FakeDevices::Install(nullptr);
        MousePresent = 0;
        for (const int end : Pipe)
            close(end);
    }

    static std::array<int, 2> OpenPipe()
    {
        std::array<int, 2> ends{};
        EXPECT_EQ(pipe(ends.data()), 0);
        return ends;
    }

    void Send(std::string_view bytes)
    {
        ASSERT_EQ(write(Pipe[1], bytes.data(), bytes.size()), std::ssize(bytes));
    }

    // Members are built in this order, and the later ones take the earlier: Input reads from
    // Pipe[0], Mouse works on Input and Screen.
    std::array<int, 2> Pipe = OpenPipe();
    FakeDisplay Shown;
    TextScreen Screen{Shown, 80, 25};
    TerminalInput Input{Pipe[0]};
    TerminalMouse Mouse{Input, Screen, [] { return true; }};
};

TEST_F(TerminalDevices, KeysArriveAsThePcsCodes)
{
    // Above 1000 the thousands tell the modifier: 1 none, 2 Alt, 3 Ctrl, 4 Shift. So "\33[24;5~",
    // Ctrl+F12, gives 3812. The zero byte needs an explicit length, and "\0330" is an escape
    // followed by the digit 0, since an octal escape ends after three digits.
    const std::pair<std::string_view, int> cases[] = {
        {"a", 97},           {"\r", 13},         {"\x7F", 8},        {"\3", 3},
        {"\33", 27},         {"é", 130},         {"€", '?'},         {{"\0", 1}, 0},
        {"\33OP", 1801},     {"\33[[E", 1805},   {"\33[1;2P", 4801}, {"\33[24;5~", 3812},
        {"\33[23;3~", 2811}, {"\33[H", 1701},    {"\33[1;5H", 3701}, {"\33\33OA", 2702},
        {"\33[3;2~", 1710},  {"\33[5;5~", 3703}, {"\33[Z", 4001},    {"\33[27;5;9~", 3001},
        {"\33[9;5u", 3001},  {"\33\t", 2202},    {"\33x", 2024},     {"\33Q", 2017},
        {"\33O", 2015},      {"\0330", 2110},    {"\33;", 2013},     {"\33m", 0},
        {"\33\33", 2201},    {"\33\r", 2204},    {"\33\x7F", 2203},  {"\33O5m", 3203},
        {"\33O3M", 2305},    {"\33OM", 13},      {"\33Oq", '1'},     {"\33[99~z", 'z'},
    };
    for (const auto& [bytes, code] : cases) {
        SCOPED_TRACE(testing::PrintToString(bytes));
        Send(bytes);
        ASSERT_EQ(InputPending(), 1);
        EXPECT_EQ(GetKey(), code);
        EXPECT_EQ(InputPending(), 0);
    }
}

TEST_F(TerminalDevices, AnUnfinishedSequenceWaitsForItsRest)
{
    // A lone escape may be a key or the start of a sequence, and \xC3 is the first of two UTF-8
    // bytes.
    for (const std::string_view start : {"\33", "\33[1;", "\33[<0;1", "\33[M!", "\xC3"})
        EXPECT_FALSE(DecodeInput(start, true));
}

TEST_F(TerminalDevices, WaitsEndWithTheInput)
{
    Send("a");
    // The -1 keeps the destructor from closing the same number again. The byte already in the pipe
    // can still be read.
    close(std::exchange(Pipe[1], -1));
    EXPECT_EQ(GetKey(), 'a');
    EXPECT_EQ(GetKey(), 0);
    EXPECT_EQ(WaitInput(), 0);
}

TEST_F(TerminalDevices, AClickBetweenTwoPollsIsReturnedOnce)
{
    // The older form adds 32 to its values: space is button 0, % is 37 for column 5, # is 35 for
    // row 3. As a button, # gives 3, a release.
    Send("\33[<18;5;3M\33[<2;5;3m\33[M %#\33[M#%#"); // Ctrl+right, then left in the older form
    std::int16_t column = 0, row = 0, buttons = 0;
    // Asking for input or for the position must not use up the click, which belongs to GetKey.
    ASSERT_EQ(WaitInput(), 0);
    MouseGetTextPos(&column, &row);
    ASSERT_EQ(InputPending(), 1);
    ASSERT_EQ(GetKey(), 3902);
    ASSERT_EQ(InputPending(), 1);
    EXPECT_EQ(GetKey(), 1901);

    Send("\33[<0;5;3M\33[<0;5;3m");
    EXPECT_EQ(MouseButtonState(), 1);
    EXPECT_EQ(MouseButtonState(), 0);

    Send("\33[<1;5;3M\33[<1;5;3m");
    MouseGetButtons(&buttons);
    EXPECT_EQ(buttons, 4);
    EXPECT_EQ(InputPending(), 0);
}

TEST_F(TerminalDevices, AHeldButtonRepeatsUntilItIsReleased)
{
    Send("\33[<1;5;3M");
    EXPECT_EQ(GetKey(), 1904);
    EXPECT_EQ(GetKey(), 1904);
    Send("\33[<1;5;3m\33[<64;5;3M"); // the wheel is no button
    EXPECT_EQ(InputPending(), 0);
}

TEST_F(TerminalDevices, ThePointerStaysInItsRange)
{
    std::int16_t x = 0, y = 0;
    MouseShow();
    MouseSetTextRange(10, 2, 20, 5);
    // Column 50 is held at the range's right edge, 20, so x is (20 - 1) * 8 = 152.
    Send("\33[<35;50;3M");
    MouseGetPixelPos(&x, &y);
    EXPECT_EQ(x, 152);
    EXPECT_EQ(y, 16);
    EXPECT_EQ(Shown.Image.MousePointer, (CellPosition{20, 3}));
    MouseHide();
    EXPECT_FALSE(Shown.Image.MousePointer);
}

TEST(TextScreen, WritesWrapAndScrollInsideTheWindow)
{
    FakeDisplay shown;
    TextScreen screen(shown, 5, 4);
    // The window is three columns by two rows. The "g" scrolls "abc" out, and after the refused
    // move "h" follows it directly.
    screen.SetWindow({2, 2, 4, 3});
    screen.Write("abcdefg");
    screen.MoveCursor(4, 1); // refused
    screen.Write("h");
    screen.Present();

    EXPECT_EQ(shown.Text(1, 1, 20), U"      def  gh       ");
}

TEST(LinuxGamePort, ReadsJoystickEventsAndIsAtRestWithoutADevice)
{
    const auto event = [](int value, char type, char number) {
        return LittleEndian(0) + LittleEndian(value, 2) + type + number;
    };
    TempDir dir;
    LinuxGamePort port(dir / "a", dir / "b");
    EXPECT_EQ(port.Switches(), 0xF0);
    EXPECT_EQ(port.Positions(), (std::array<std::int16_t, 4>{}));

    // The files appear only after the port was first asked. Button 1 of the second device clears
    // the top bit, 0xF0 to 0x70, and button 9 has no effect. An axis at 32767 gives 255, one at 0
    // gives 128.
    dir.Write("b", event(1, 1, 1) + event(1, 1, 9) + event(32767, 2, 0) + event(0, '\x82', 1));
    EXPECT_EQ(port.Switches(), 0x70);
    EXPECT_EQ(port.Positions(), (std::array<std::int16_t, 4>{0, 0, 255, 128}));
}

} // namespace
} // namespace kelvor
