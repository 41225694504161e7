// The user's terminal, painted with ncurses.
#pragma once

#include "listers/console/devices/TextScreen.h"

#include <cstdio>
#include <optional>

namespace kelvor {

// Takes the terminal over as far as it is asked to, and gives it back at exit and before a signal
// ends the program; there can be only one. Without a terminal, or until the screen is taken, it
// paints nothing and is 80 by 25 cells.
class Terminal final : public Display {
public:
    Terminal();
    Terminal(const Terminal&) = delete;

    // Keys arrive one by one and without echo; the program's own output goes on as before.
    void TakeKeys();
    // The keys and the full screen.
    void TakeScreen();
    // True when the screen is new or has been resized since the last call, and so needs a `Paint`.
    bool FollowResize();

    int Columns() const;
    int Rows() const;
    void Paint(const ScreenImage& image) override;
    // False when the terminal has no mouse.
    bool StartMouseReports();

private:
    enum class Claim { None, Keys, Screen };

    // False when there is no terminal, or when it has been claimed that far before.
    bool RaiseClaim(Claim claim);
    void ShowCursorAs(CursorShape shape);

    std::FILE* Output;
    Claim Claimed = Claim::None;
    std::optional<CursorShape> ShownShape;
};

} // namespace kelvor
