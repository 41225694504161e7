/*
 * Sets the shape of the cursor on the text screen and presents the screen at once, so that a
 * change doesn't wait for the next drawing.
 */
#include "listers/console/ConsoleLib.h"

#include "listers/console/devices/TextScreen.h"

namespace kelvor {
namespace {

void ShowCursorAs(CursorShape shape)
{
    TextScreen& screen = Use<TextScreen>();
    screen.SetCursorShape(shape);
    screen.Present();
}

} // namespace

void CursorHide()
{
    ShowCursorAs(CursorShape::Hidden);
}

void CursorNormal()
{
    ShowCursorAs(CursorShape::Underline);
}

void CursorSolid()
{
    ShowCursorAs(CursorShape::Block);
}

} // namespace kelvor
