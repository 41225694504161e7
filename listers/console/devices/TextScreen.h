// The PC's text screen: a grid of code page 437 cells with a cursor and a text window.
#pragma once

#include "listers/console/devices/Devices.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kelvor {

struct ScreenCell {
    char Character = ' ';
    std::uint8_t Attribute = 0x07;

    bool operator==(const ScreenCell&) const = default;
};

// Counted from 1.
struct CellPosition {
    int Column = 1;
    int Row = 1;

    bool operator==(const CellPosition&) const = default;
};

enum class CursorShape { Hidden, Block, Underline };

// After a resize it can be larger than the display, which then shows its top left part.
struct ScreenImage {
    int Columns = 0;
    int Rows = 0;
    std::vector<ScreenCell> Cells; // row by row
    CellPosition Cursor;
    CursorShape Shape = CursorShape::Underline;
    std::optional<CellPosition> MousePointer;
};

// What shows the grid to the user.
class Display {
public:
    virtual void Paint(const ScreenImage& image) = 0;

protected:
    ~Display() = default;
};

// Changes reach the display at the next `Present`.
class TextScreen {
public:
    TextScreen(Display& display, int columns, int rows);

    const Rectangle& Bounds() const { return Visible; }
    // The text window becomes the whole screen. Cells that fall off it are kept for when it grows.
    void Resize(int columns, int rows);

    const Rectangle& Window() const { return TextWindow; }
    // Puts the cursor in the window's first cell. A window beyond the screen is refused.
    void SetWindow(const Rectangle& window);

    // Counts from the text window's corner. A cell outside the window is refused.
    void MoveCursor(int column, int row);
    void SetCursorShape(CursorShape shape) { Image.Shape = shape; }
    void SetAttribute(std::uint8_t attribute) { Attribute = attribute; }
    void SetMousePointer(std::optional<CellPosition> cell) { Image.MousePointer = cell; }

    // Whether a write past the window's right edge goes on in the next row, scrolling if need be,
    // or at the start of the same row.
    bool LineAdvance() const { return AdvancesLine; }
    void SetLineAdvance(bool on) { AdvancesLine = on; }

    void Write(std::string_view text);

    // In screen coordinates; what has never been on the screen is left out.
    std::vector<ScreenCell> Save(const Rectangle& area) const;
    void Restore(const Rectangle& area, const std::vector<ScreenCell>& cells);

    void Present() { Output.Paint(Image); }

private:
    std::size_t IndexOf(int column, int row) const;
    std::vector<std::size_t> IndexesOf(const Rectangle& area) const;
    void AdvanceCursor();
    void ScrollWindow();

    Display& Output;
    ScreenImage Image;
    Rectangle Visible;
    Rectangle TextWindow;
    std::uint8_t Attribute = ScreenCell().Attribute;
    bool AdvancesLine = true;
};

} // namespace kelvor
