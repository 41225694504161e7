/*
 * Passes mouse requests to the driver once `MouseInit` has found a mouse and set `MousePresent` to
 * 1. Until then the setters do nothing, and the readers report no buttons and a position of -1,
 * -1. Text cells count from 1, pixels from 0; the text routines convert between them and rely on
 * the pixel routines for the rest.
 */
#include "listers/console/ConsoleLib.h"

#include "listers/console/Mouse.h"
#include "listers/console/devices/Devices.h"

namespace kelvor {

std::int16_t MousePresent = 0;

namespace {

bool HasMouse()
{
    return MousePresent == 1;
}

MouseStatus ReadStatus()
{
    return HasMouse() ? Use<MouseDriver>().Status() : MouseStatus{.Buttons = 0, .X = -1, .Y = -1};
}

std::int16_t FirstPixelOf(std::int16_t cell)
{
    return static_cast<std::int16_t>(MouseUnitsPerCell * (cell - 1));
}

// Pixels 0 to 7 give cell 1, and 639 gives 639 / 8 + 1 = 80. The division is unsigned.
std::int16_t CellOf(std::int16_t pixel)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(pixel) / MouseUnitsPerCell + 1);
}

} // namespace

void MouseInit()
{
    MousePresent = Use<MouseDriver>().Reset() ? 1 : 0;
}

void MouseShow()
{
    if (HasMouse())
        Use<MouseDriver>().SetPointerVisible(true);
}

void MouseHide()
{
    if (HasMouse())
        Use<MouseDriver>().SetPointerVisible(false);
}

void MouseGetButtons(std::int16_t* buttons)
{
    *buttons = MouseButtonState();
}

// Reading a click also uses it up, so a caller that only wants to look must take
// `PeekMouseButtons`.
std::int16_t MouseButtonState()
{
    const std::int16_t buttons = PeekMouseButtons();
    if (buttons != 0)
        Use<MouseDriver>().AcknowledgeClick();
    return buttons;
}

std::int16_t PeekMouseButtons()
{
    return ReadStatus().Buttons;
}

void MouseGetPixelPos(std::int16_t* x, std::int16_t* y)
{
    const MouseStatus status = ReadStatus();
    *x = status.X;
    *y = status.Y;
}

void MouseGetTextPos(std::int16_t* column, std::int16_t* row)
{
    MouseGetPixelPos(column, row);
    // The -1 that stands for no mouse must stay as it is; `CellOf` would make 65535 / 8 + 1 = 8192
    // of it.
    if (HasMouse()) {
        *column = CellOf(*column);
        *row = CellOf(*row);
    }
}

void MouseSetPixelPos(std::int16_t x, std::int16_t y)
{
    if (HasMouse())
        Use<MouseDriver>().MoveTo(x, y);
}

void MouseSetTextPos(std::int16_t column, std::int16_t row)
{
    MouseSetPixelPos(FirstPixelOf(column), FirstPixelOf(row));
}

void MouseSetPixelRange(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2)
{
    if (HasMouse())
        Use<MouseDriver>().SetRange({.Left = x1, .Top = y1, .Right = x2, .Bottom = y2});
}

void MouseSetTextRange(std::int16_t column1, std::int16_t row1, std::int16_t column2,
                       std::int16_t row2)
{
    // The far limits are the first pixels of the last cells: 80 columns and 25 rows end at 632 and
    // 192.
    MouseSetPixelRange(FirstPixelOf(column1), FirstPixelOf(row1), FirstPixelOf(column2),
                       FirstPixelOf(row2));
}

void MouseFullScreen()
{
    MouseSetTextRange(1, 1, 80, 25);
}

} // namespace kelvor
