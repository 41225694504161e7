// A mouse driver over a terminal's mouse reports.
#pragma once

#include "listers/console/devices/TerminalInput.h"

#include <functional>

namespace kelvor {

// A terminal can neither move nor confine the real pointer, so position and range are kept here,
// and the pointer is shown as a cell in reverse colours.
class TerminalMouse final : public MouseDriver {
public:
    // `startReports` asks the terminal for mouse reports and tells whether it can give any.
    TerminalMouse(TerminalInput& input, TextScreen& screen, std::function<bool()> startReports);

    bool Reset() override;
    void SetPointerVisible(bool visible) override;
    MouseStatus Status() override;
    void AcknowledgeClick() override { Input.AcknowledgeClick(); }
    void MoveTo(int x, int y) override;
    void SetRange(const Rectangle& range) override;

private:
    void PlacePointer(int x, int y);

    TerminalInput& Input;
    TextScreen& Screen;
    std::function<bool()> StartReports;
    std::optional<Rectangle> Range; // the whole screen, whatever its size, until one is set
    int X = 0;
    int Y = 0;
    bool Visible = false;
};

} // namespace kelvor
