// Turns the bytes that a terminal sends into the PC's key characters and into mouse reports.
#pragma once

#include "listers/console/devices/TextScreen.h"

#include <optional>
#include <string>
#include <string_view>

namespace kelvor {

struct MouseReport {
    std::int16_t Pressed = 0; // the PC's button bits
    std::int16_t Released = 0;
    std::uint8_t ShiftState = 0;
    CellPosition Cell;
};

struct InputEvent {
    std::size_t Length = 0; // how many bytes it takes up
    // One character, or a 0 and an extended code. Empty when the event is no key.
    std::string Key = {};
    std::optional<MouseReport> Mouse = {};
};

// The event that `bytes` begin with. Empty when they stop in the middle of one and `moreMayCome`;
// otherwise a lone escape character is the Esc key.
std::optional<InputEvent> DecodeInput(std::string_view bytes, bool moreMayCome);

} // namespace kelvor
