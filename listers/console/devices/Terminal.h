// The user's terminal, painted with ncurses.
#pragma once

#include "listers/console/devices/TextScreen.h"

#include <optional>

namespace kelvor {

// Takes the terminal over, and gives it back at exit and before a signal ends the program; there
// can be only one. Without a terminal it paints nothing and is 80 by 25 cells.
class Terminal final : public Display {
public:
    Terminal();
    Terminal(const Terminal&) = delete;

    int Columns() const;
    int Rows() const;
    void Paint(const ScreenImage& image) override;
    // False when the terminal has no mouse.
    bool StartMouseReports();

private:
    void ShowCursorAs(CursorShape shape);

    bool Active = false;
    std::optional<CursorShape> ShownShape;
};

} // namespace kelvor
