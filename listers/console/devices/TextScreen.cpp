/*
 * Holds the screen's cells in one row-by-row vector and changes them in memory until `Present`
 * hands the image to the display. `Write` stores characters at the cursor, and `AdvanceCursor`
 * wraps it inside the text window and scrolls when the last row is full. Resizing and scrolling
 * both go through `Save` and `Restore`, which clip an area to the stored grid.
 */
#include "listers/console/devices/TextScreen.h"

#include <algorithm>

namespace kelvor {
namespace {

Rectangle Overlap(const Rectangle& a, const Rectangle& b)
{
    // Areas that don't meet give a right or bottom edge before the left or top one, and loops over
    // such a rectangle run zero times.
    return {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
            std::min(a.Bottom, b.Bottom)};
}

} // namespace

TextScreen::TextScreen(Display& display, int columns, int rows) : Output(display)
{
    Resize(columns, rows);
}

void TextScreen::Resize(int columns, int rows)
{
    const Rectangle oldGrid = {1, 1, Image.Columns, Image.Rows};
    // Must be saved before the column count changes, since `IndexOf` depends on it. In the
    // constructor the old grid is 0 by 0 and nothing is saved.
    const std::vector<ScreenCell> cells = Save(oldGrid);
    // The stored grid never shrinks: going from 100 to 80 columns leaves 100 stored, with only the
    // first 80 in `Visible`.
    Image.Columns = std::max(Image.Columns, columns);
    Image.Rows = std::max(Image.Rows, rows);
    Image.Cells.assign(static_cast<std::size_t>(Image.Columns) * Image.Rows, {});
    Restore(oldGrid, cells);

    TextWindow = Visible = {1, 1, columns, rows};
    Image.Cursor = {std::min(Image.Cursor.Column, columns), std::min(Image.Cursor.Row, rows)};
}

void TextScreen::SetWindow(const Rectangle& window)
{
    // A window equals its overlap with the screen only if it lies wholly inside.
    if (window.Width() < 1 || window.Height() < 1 || Overlap(window, Bounds()) != window)
        return;
    TextWindow = window;
    MoveCursor(1, 1);
}

void TextScreen::MoveCursor(int column, int row)
{
    // In a window whose left edge is 10, column 3 becomes screen column 12.
    if (column >= 1 && column <= TextWindow.Width() && row >= 1 && row <= TextWindow.Height())
        Image.Cursor = {TextWindow.Left + column - 1, TextWindow.Top + row - 1};
}

void TextScreen::Write(std::string_view text)
{
    // Control characters get no special treatment; each one fills a cell like any other.
    for (const char character : text) {
        Image.Cells[IndexOf(Image.Cursor.Column, Image.Cursor.Row)] = {character, Attribute};
        AdvanceCursor();
    }
}

std::vector<ScreenCell> TextScreen::Save(const Rectangle& area) const
{
    std::vector<ScreenCell> cells;
    for (const std::size_t index : IndexesOf(area))
        cells.push_back(Image.Cells[index]);
    return cells;
}

void TextScreen::Restore(const Rectangle& area, const std::vector<ScreenCell>& cells)
{
    const std::vector<std::size_t> indexes = IndexesOf(area);
    for (std::size_t i = 0; i < std::min(indexes.size(), cells.size()); ++i)
        Image.Cells[indexes[i]] = cells[i];
}

std::size_t TextScreen::IndexOf(int column, int row) const
{
    // With 80 columns, column 3 of row 2 is at index 1 * 80 + 2 = 82.
    return static_cast<std::size_t>(row - 1) * Image.Columns + (column - 1);
}

std::vector<std::size_t> TextScreen::IndexesOf(const Rectangle& area) const
{
    const Rectangle stored = Overlap(area, {1, 1, Image.Columns, Image.Rows});
    std::vector<std::size_t> indexes;
    for (int row = stored.Top; row <= stored.Bottom; ++row) {
        for (int column = stored.Left; column <= stored.Right; ++column)
            indexes.push_back(IndexOf(column, row));
    }
    return indexes;
}

void TextScreen::AdvanceCursor()
{
    if (++Image.Cursor.Column <= TextWindow.Right)
        return;
    // Without line advance the cursor stays in its row, so further text overwrites that row from
    // the window's left edge.
    Image.Cursor.Column = TextWindow.Left;
    if (!AdvancesLine)
        return;
    if (Image.Cursor.Row < TextWindow.Bottom)
        ++Image.Cursor.Row;
    else
        ScrollWindow();
}

void TextScreen::ScrollWindow()
{
    std::vector<ScreenCell> cells = Save(TextWindow);
    // Dropping one window width from the front removes the top row and moves the others up. The
    // blank row added at the end takes the current attribute and restores the count.
    cells.erase(cells.begin(), cells.begin() + TextWindow.Width());
    cells.insert(cells.end(), TextWindow.Width(), {' ', Attribute});
    Restore(TextWindow, cells);
}

} // namespace kelvor
