/*
 * Keeps a pointer position in mouse units and shows it as a cell on the text screen. Reported
 * moves, moves by the program and changes of range or visibility all end in `PlacePointer`, which
 * clamps the position, marks the cell and presents the screen.
 */
#include "listers/console/devices/TerminalMouse.h"

#include <algorithm>

namespace kelvor {

TerminalMouse::TerminalMouse(TerminalInput& input, TextScreen& screen,
                             std::function<bool()> startReports)
    : Input(input), Screen(screen), StartReports(std::move(startReports))
{
}

bool TerminalMouse::Reset()
{
    Input.ForgetClicks();
    Visible = false;
    Range.reset();
    // Comes after the range and visibility are cleared, so that the old range can't hold the
    // pointer away from 0, 0.
    MoveTo(0, 0);
    return StartReports();
}

void TerminalMouse::SetPointerVisible(bool visible)
{
    Visible = visible;
    PlacePointer(X, Y);
}

MouseStatus TerminalMouse::Status()
{
    // Must come first: it polls the input, and that brings in the pointer move taken next.
    const std::int16_t buttons = Input.PollButtons();
    if (const auto cell = Input.TakePointerMove())
        PlacePointer((cell->Column - 1) * MouseUnitsPerCell, (cell->Row - 1) * MouseUnitsPerCell);
    return {buttons, static_cast<std::int16_t>(X), static_cast<std::int16_t>(Y)};
}

void TerminalMouse::MoveTo(int x, int y)
{
    Input.TakePointerMove(); // an earlier report must not undo this move
    PlacePointer(x, y);
}

void TerminalMouse::SetRange(const Rectangle& range)
{
    // Sorts the corners, because `std::clamp` requires that the lower bound not exceed the upper.
    Range = {std::min(range.Left, range.Right), std::min(range.Top, range.Bottom),
             std::max(range.Left, range.Right), std::max(range.Top, range.Bottom)};
    PlacePointer(X, Y);
}

void TerminalMouse::PlacePointer(int x, int y)
{
    // Worked out at each call, so that without a set range the limits follow a resized screen.
    const Rectangle range =
        Range.value_or(Rectangle{0, 0, Screen.Bounds().Width() * MouseUnitsPerCell - 1,
                                 Screen.Bounds().Height() * MouseUnitsPerCell - 1});
    X = std::clamp(x, range.Left, range.Right);
    Y = std::clamp(y, range.Top, range.Bottom);
    const CellPosition cell = {X / MouseUnitsPerCell + 1, Y / MouseUnitsPerCell + 1};
    Screen.SetMousePointer(Visible ? std::optional(cell) : std::nullopt);
    Screen.Present();
}

} // namespace kelvor
