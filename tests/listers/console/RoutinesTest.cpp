/*
 * Checks the library's key, mouse, joystick, drawing and pop-up routines without a terminal. The
 * library reaches its devices through the ReplacedDevice pointers, which the fixture aims at
 * fakes. A test sets the fields of the fake devices, calls a routine, and then looks at the return
 * value, the painted cells or the log of device calls. Since pointers and switches such as
 * MousePresent are global, the fixture resets them after each test.
 */
#include "listers/console/ConsoleLib.h"
#include "tests/listers/console/FakeDevices.h"

#include <gtest/gtest.h>

#include <set>

namespace kelvor {
namespace {

class Console : public testing::Test {
protected:
    Console() { UseScreen(80); }
    ~Console() override
    {
        // The pointer leads into Screen, so it is cleared before that member is destroyed.
        ReplacedDevice<TextScreen> = nullptr;
        MousePresent = KeyClickEnabled = 0;
    }

    void UseScreen(int columns)
    {
        // A second call replaces the screen by a new one of another width and aims the pointer at
        // it again.
        ReplacedDevice<TextScreen> = &Screen.emplace(Shown, columns, 25);
    }

    KeyCode ExtendedKey(int code)
    {
        // The PC keyboard sends an extended key as a zero and then its code: 0, 59 is F1 and gives
        // 1801.
        Devices.Characters = {0, static_cast<std::uint8_t>(code)};
        return GetKey();
    }

    // What is on the screen while the pop-up waits.
    FakeDisplay Popup(const std::string& title, const std::string& text)
    {
        FakeDisplay seen;
        // PopupMessage does not return before a key arrives. The hook copies the display while the
        // box is on it and then queues the space that closes it, so the copy shows the box and
        // Shown ends up with what came back.
        Devices.WhileWaiting = [&] {
            seen = Shown;
            Devices.Characters = {' '};
            return true;
        };
        EXPECT_EQ(PopupMessage(title.c_str(), text.c_str(), 0, 0x1F, 0x1E), 0);
        return seen;
    }

    FakeDevices Devices;
    FakeDisplay Shown;
    std::optional<TextScreen> Screen;
};

TEST_F(Console, ExtendedKeysHave129DistinctCodes)
{
    // Besides ordinary keys the samples hold codes that have no key here, such as 50, 76 and 167,
    // which give 0.
    const std::pair<int, int> samples[] = {
        {1, 2201},   {15, 4001},  {16, 2017},  {25, 2016},  {38, 2012},  {39, 2013},  {44, 2026},
        {49, 2014},  {50, 0},     {59, 1801},  {74, 2303},  {76, 0},     {83, 1710},  {84, 4801},
        {117, 3706}, {118, 3708}, {119, 3701}, {129, 2110}, {138, 3812}, {139, 2811}, {142, 3203},
        {147, 3710}, {148, 3001}, {163, 2710}, {165, 2202}, {166, 2305}, {167, 0},    {0, 0},
    };
    for (const auto& [extendedCode, keyCode] : samples)
        EXPECT_EQ(ExtendedKey(extendedCode), keyCode) << extendedCode;

    // The multiset keeps duplicates. If it and the plain set both hold 129 codes, no two keys
    // share one. Erasing 0 first removes all codes without a key.
    std::multiset<KeyCode> codes;
    for (int code = 0; code < 256; ++code)
        codes.insert(ExtendedKey(code));
    codes.erase(0);
    EXPECT_EQ(codes.size(), 129u);
    EXPECT_EQ(std::set(codes.begin(), codes.end()).size(), 129u);
}

TEST_F(Console, MouseCodesLetShiftWinOverCtrlOverAlt)
{
    MouseInit();
    // The last digit is the sum of the buttons, 3 for left and right together. Bits above the
    // lowest three are dropped: 9 counts as 1, and 8 alone gives no key.
    const std::tuple<std::int16_t, std::uint8_t, int> cases[] = {
        {1, 0, 1901},
        {4, AltFlag, 2904},
        {2, CtrlFlag | AltFlag, 3902},
        {3, RightShiftFlag | CtrlFlag, 4903},
        {9, LeftShiftFlag, 4901},
        {8, AltFlag, 0},
    };
    for (const auto& [buttons, shift, code] : cases) {
        Devices.Mouse.Buttons = buttons;
        Devices.Shift = shift;
        EXPECT_EQ(GetKey(), code);
    }
}

TEST_F(Console, AKeyGoesBeforeAButtonAndClicksOnce)
{
    MouseInit();
    KeyClickEnabled = 1;
    EXPECT_EQ(InputPending(), 0);
    Devices.Mouse.Buttons = 1;
    // This queues F1 as two bytes and then a plain character, while the left button is down as
    // well.
    Devices.Characters = {0, 59, 225};

    EXPECT_EQ(GetKey(), 1801);
    // Two bytes make one key and so one click. The exchange empties the log for the checks that
    // follow.
    EXPECT_EQ(std::exchange(Devices.Log, ""), "2000Hz 1ms off ");
    KeyClickEnabled = 0;
    EXPECT_EQ(WaitInput(), 225);

    KeyClickEnabled = 1;
    // With no character left, WaitInput reports the button as 0 and leaves it there. GetKey then
    // takes it, which is acknowledged once and makes no sound.
    EXPECT_EQ(WaitInput(), 0);
    EXPECT_EQ(InputPending(), 1);
    EXPECT_EQ(GetKey(), 1901);
    EXPECT_EQ(Devices.Log, "taken ");
}

TEST_F(Console, MouseRoutinesDoNothingWithoutADriver)
{
    Devices.HasMouse = false;
    // The fake still reports a pressed button and a position, so -1 and 0 can come only from the
    // routines themselves. The empty log shows that the driver was not called.
    Devices.Mouse = {1, 8, 8};
    MouseInit();
    MouseShow();
    MouseSetTextPos(2, 2);
    MouseFullScreen();

    std::int16_t column = 0, row = 0;
    MouseGetTextPos(&column, &row);
    EXPECT_EQ(std::pair(column, row), (std::pair<std::int16_t, std::int16_t>(-1, -1)));
    EXPECT_EQ(MouseButtonState(), 0);
    EXPECT_EQ(Devices.Log, "");
    EXPECT_EQ(Devices.Range, Rectangle());
}

TEST_F(Console, MouseCellsAreEightPixels)
{
    MouseInit();
    // The last pixels give the last cell: 639 / 8 is 79, plus 1 is 80. The way back leads to the
    // cell's first pixel, (80 - 1) * 8 = 632.
    Devices.Mouse = {0, 639, 199};
    std::int16_t column = 0, row = 0;
    MouseGetTextPos(&column, &row);
    EXPECT_EQ(column, 80);
    EXPECT_EQ(row, 25);

    MouseSetTextPos(80, 25);
    MouseFullScreen();
    EXPECT_EQ(Devices.Log, "632,192 ");
    EXPECT_EQ(Devices.Range, (Rectangle{0, 0, 632, 192}));
}

TEST_F(Console, JoystickSwitchesAreInverted)
{
    EXPECT_EQ(JoyButtonAny(), 0);
    // 0xE0 clears the lowest of the four switch bits, button A; 0x70 clears the highest, the
    // fourth button.
    Devices.SwitchByte = 0xE0;
    EXPECT_EQ(std::tuple(JoyButtonA(), JoyButtonB(), JoyButtonAny()), std::tuple(1, 0, 1));
    Devices.SwitchByte = 0x70;
    std::array<std::uint8_t, 4> flags{};
    JoyReadButtons(&flags[0], &flags[1], &flags[2], &flags[3]);
    EXPECT_EQ(flags, (std::array<std::uint8_t, 4>{0, 0, 0, 1}));

    std::array<std::int16_t, 4> positions{};
    JoyReadPosB(&positions[0], &positions[1]);
    JoyReadPosA(&positions[2], &positions[3]);
    EXPECT_EQ(positions, (std::array<std::int16_t, 4>{30, 40, 10, 20}));
}

TEST_F(Console, LinesAndFramesInEveryStyle)
{
    // Style 8 has double horizontal lines and style 9 double vertical ones. An unknown style such
    // as 2 falls back to single lines.
    const std::pair<std::int16_t, std::u32string> frames[] = {{0, U"┌─┐│ │└─┘"},
                                                              {1, U"╔═╗║ ║╚═╝"},
                                                              {8, U"╒═╕│ │╘═╛"},
                                                              {9, U"╓─╖║ ║╙─╜"},
                                                              {2, U"┌─┐│ │└─┘"}};
    for (const auto& [style, picture] : frames) {
        DrawBox(2, 3, 4, 5, style);
        EXPECT_EQ(Shown.Text(2, 3, 3) + Shown.Text(2, 4, 3) + Shown.Text(2, 5, 3), picture);
    }

    // The third argument is the length, the fourth the style, and any nonzero fifth draws
    // downwards. The 200 cells stop at the right edge, so row 11 stays blank. Style 2 is a solid
    // block for lines, and a length of 0 draws nothing.
    DrawLine(1, 10, 200, 7, 0);
    DrawLine(1, 10, 2, 2, 0);
    DrawLine(4, 9, 2, 1, 5);
    DrawLine(5, 10, 0, 1, 0);
    EXPECT_EQ(Shown.Text(1, 10, 5), U"██─║─");
    EXPECT_EQ(Shown.Text(1, 11, 5), U"     ");
}

TEST_F(Console, AFrameAroundTheScreenDoesNotScroll)
{
    // The last corner falls in the screen's last cell. A scroll would push the top line out, and
    // line advance must be on again afterwards.
    DrawBox(1, 1, 80, 25, 1);
    EXPECT_EQ(Shown.Text(1, 1, 2) + Shown.Text(79, 25, 2), U"╔══╝");
    EXPECT_TRUE(Screen->LineAdvance());
}

TEST_F(Console, PopupIsCentredAndRestoresWhatItCovered)
{
    MouseInit();
    DrawBox(30, 9, 40, 12, 0);
    const std::vector<ScreenCell> before = Shown.Image.Cells;

    const FakeDisplay seen = Popup("Title", "Some text");

    EXPECT_EQ(seen.Text(33, 10, 14), U"╔═══ Title ══╗");
    EXPECT_EQ(seen.Text(33, 11, 14), U"║ Some text  ║");
    EXPECT_EQ(seen.Text(33, 12, 14), U"║            ║");
    EXPECT_EQ(seen.Text(33, 14, 14), U"╚════════════╝");
    EXPECT_EQ(seen.At(38, 10).Attribute, 0x1E);
    EXPECT_EQ(seen.At(45, 13).Attribute, 0x1F);
    EXPECT_EQ(Shown.Image.Cells, before);
    // The cells come back but the cursor does not: the text starts in column 35, and its nine
    // characters leave the cursor in column 44.
    EXPECT_EQ(Shown.Image.Cursor, (CellPosition{44, 11}));
    EXPECT_EQ(Devices.Log, "hide show ");
}

TEST_F(Console, WidePopupsStayOnTheScreen)
{
    // The box is four wider than its text, up to 80 columns or the screen's width. Its left edge
    // is half the free width, but at least 1: 60 characters make 64, and (80 - 64) / 2 is 8.
    const struct {
        int Columns, Length, Left, Right;
    } cases[] = {
        {80, 60, 8, 71}, {80, 74, 1, 78}, {80, 76, 1, 80}, {132, 100, 26, 105}, {40, 60, 1, 40}};
    for (const auto& box : cases) {
        UseScreen(box.Columns);
        const FakeDisplay seen = Popup(std::string(box.Length, 't'), std::string(box.Length, 'x'));
        EXPECT_EQ(seen.Text(box.Left, 10, 3) + seen.Text(box.Right - 1, 10, 2), U"╔ t ╗");
        EXPECT_EQ(seen.Text(box.Left, 11, 3) + seen.Text(box.Right - 2, 11, 3), U"║ xx ║");
        EXPECT_EQ(Shown.Image.Cells, std::vector<ScreenCell>(box.Columns * 25));
    }
}

TEST_F(Console, PopupsLeaveNothingBehindOnALowScreen)
{
    for (int rows = 1; rows <= 5; ++rows) {
        Screen->Resize(40, rows);
        const FakeDisplay seen = Popup("Title", "Some text");
        // The box wants five rows. With fewer, its lower edge still has to land in the last one.
        EXPECT_EQ(seen.Text(13, rows, 1), U"╚") << rows;
        EXPECT_EQ(Shown.Image.Cells, std::vector<ScreenCell>(80 * 25)) << rows;
    }
}

} // namespace
} // namespace kelvor
