/*
 * Draws lines, boxes and the popup message on the text screen. The drawing goes through `Pen`,
 * which writes runs of one character; `DrawFrame` builds a box from such runs, and `DrawPopup`
 * adds a title, a blank interior and the text. The helpers only change the screen's cells, and the
 * public routines call `Present` when a drawing is complete. `PopupMessage` also saves the cells
 * under its box and puts them back after a key.
 */
#include "listers/console/ConsoleLib.h"

#include "listers/console/devices/TextScreen.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace kelvor {
namespace {

struct LineCharacters {
    char Horizontal;
    char Vertical;
};

constexpr LineCharacters SingleLine = {'\xC4', '\xB3'};
constexpr LineCharacters DoubleLine = {'\xCD', '\xBA'};
constexpr LineCharacters BlockLine = {'\xDB', '\xDB'};

struct Frame {
    int Style;
    LineCharacters Lines;
    char TopLeft, TopRight, BottomLeft, BottomRight;
};

constexpr int DoubleFrameStyle = 1;
// The first row doubles as the fallback for unknown styles, so it has to stay first.
constexpr Frame Frames[] = {
    {0, SingleLine, '\xDA', '\xBF', '\xC0', '\xD9'},
    {DoubleFrameStyle, DoubleLine, '\xC9', '\xBB', '\xC8', '\xBC'},
    {8, {DoubleLine.Horizontal, SingleLine.Vertical}, '\xD5', '\xB8', '\xD4', '\xBE'},
    {9, {SingleLine.Horizontal, DoubleLine.Vertical}, '\xD6', '\xB7', '\xD3', '\xBD'},
};

// With the 3 added for frame and margin this makes 79, the widest distance between the edges of a
// box in an 80-column window.
constexpr std::size_t MaxPopupText = 76;
constexpr int MinPopupWidth = 13;
constexpr int PopupHeight = 4;

// Draws with the line advance off, so that a frame may touch the last cell without scrolling.
class Pen {
public:
    explicit Pen(TextScreen& screen) : Screen(screen), FormerLineAdvance(screen.LineAdvance())
    {
        Screen.SetLineAdvance(false);
    }
    // Puts back the caller's setting instead of simply turning the line advance on, so pens may
    // nest.
    ~Pen() { Screen.SetLineAdvance(FormerLineAdvance); }

    void Across(int column, int row, int length, char character)
    {
        Screen.MoveCursor(column, row);
        // A negative length would become a huge unsigned count in the string's constructor, hence
        // the lower bound of 0.
        Screen.Write(std::string(std::max(length, 0), character));
    }

    void Down(int column, int row, int length, char character)
    {
        // Each cell needs its own cursor move, because writing runs to the right.
        for (int i = 0; i < length; ++i)
            Across(column, row + i, 1, character);
    }

private:
    TextScreen& Screen;
    bool FormerLineAdvance;
};

void DrawFrame(TextScreen& screen, const Rectangle& box, int style)
{
    const auto known = std::ranges::find(Frames, style, &Frame::Style);
    const Frame& frame = known != std::end(Frames) ? *known : Frames[0];

    Pen pen(screen);
    pen.Across(box.Left, box.Top, box.Width(), frame.Lines.Horizontal);
    pen.Across(box.Left, box.Bottom, box.Width(), frame.Lines.Horizontal);
    pen.Down(box.Left, box.Top, box.Height(), frame.Lines.Vertical);
    pen.Down(box.Right, box.Top, box.Height(), frame.Lines.Vertical);
    // The edges overlap in the corners, so the corner characters have to be drawn last.
    pen.Across(box.Left, box.Top, 1, frame.TopLeft);
    pen.Across(box.Right, box.Top, 1, frame.TopRight);
    pen.Across(box.Left, box.Bottom, 1, frame.BottomLeft);
    pen.Across(box.Right, box.Bottom, 1, frame.BottomRight);
}

// Width and height are distances between edges, one less than the cells covered. In a window from
// 1, 1 to 80, 25, a text of 20 gives width 23 and height 4, and so a box from 28, 10 to 51, 14.
Rectangle PopupRectangle(const Rectangle& window, int longestText)
{
    // A box that is too big for the terminal shrinks: what spilled out would never be removed.
    const int width = std::min(std::max(longestText + 3, MinPopupWidth), window.Width() - 1);
    const int height = std::min(PopupHeight, window.Height() - 1);
    const int left = std::max((window.Right - window.Left - width) / 2, 1);
    const int top = std::max((window.Bottom - window.Top - height) / 2, 1);
    return {left, top, left + width, top + height};
}

void DrawPopup(TextScreen& screen, const Rectangle& box, std::string title, std::string text,
               std::int16_t textAttribute, std::int16_t frameAttribute)
{
    const int width = box.Right - box.Left;
    // The text starts two cells right of the left edge, and 3 less than the width leaves a blank
    // before the right edge too.
    const std::size_t room = std::max(width - 3, 0);
    title = title.substr(0, room);

    screen.SetAttribute(static_cast<std::uint8_t>(frameAttribute));
    DrawFrame(screen, box, DoubleFrameStyle);
    // The longest title starts one cell inside the frame and, with its two blanks, ends one cell
    // before the right edge, so both corners survive.
    screen.MoveCursor(box.Left + (width - static_cast<int>(title.size())) / 2, box.Top);
    screen.Write(' ' + title + ' ');

    screen.SetAttribute(static_cast<std::uint8_t>(textAttribute));
    // Blanks the interior in the text's attribute, without touching the frame.
    for (int row = box.Top + 1; row < box.Bottom; ++row)
        Pen(screen).Across(box.Left + 1, row, width - 1, ' ');
    // A box shrunk to a single row has nothing below its top, so the text stays on the bottom edge
    // instead of leaving the saved area.
    screen.MoveCursor(box.Left + 2, std::min(box.Top + 1, box.Bottom));
    screen.Write(text.substr(0, room));
}

} // namespace

void DrawLine(std::int16_t column, std::int16_t row, std::int16_t length, std::int16_t style,
              std::int16_t direction)
{
    const LineCharacters line = style == 1 ? DoubleLine : style == 2 ? BlockLine : SingleLine;
    TextScreen& screen = Use<TextScreen>();
    // The pen is a temporary that ends with its statement, so the line advance is restored before
    // `Present`.
    if (direction == 0)
        Pen(screen).Across(column, row, length, line.Horizontal);
    else
        Pen(screen).Down(column, row, length, line.Vertical);
    screen.Present();
}

void DrawBox(std::int16_t left, std::int16_t top, std::int16_t right, std::int16_t bottom,
             std::int16_t style)
{
    TextScreen& screen = Use<TextScreen>();
    DrawFrame(screen, {left, top, right, bottom}, style);
    screen.Present();
}

std::int16_t PopupMessage(const char* title, const char* text, std::int16_t,
                          std::int16_t textAttribute, std::int16_t frameAttribute)
{
    MouseHide();
    TextScreen& screen = Use<TextScreen>();
    const std::size_t longest = std::max(std::strlen(title), std::strlen(text));
    // The text is capped before the cast, so even an enormous length fits an `int`.
    const Rectangle box =
        PopupRectangle(screen.Window(), static_cast<int>(std::min(longest, MaxPopupText)));

    // Must come before the drawing, and the same box must go to `Restore`, or the cells wouldn't
    // match their places.
    const std::vector<ScreenCell> covered = screen.Save(box);
    DrawPopup(screen, box, title, text, textAttribute, frameAttribute);
    screen.Present();
    MouseShow();

    // Which key it was doesn't matter. When the input has ended this returns at once, so the popup
    // goes away instead of hanging.
    GetKey();
    screen.Restore(box, covered);
    screen.Present();
    return 0;
}

} // namespace kelvor
