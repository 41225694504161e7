// What the key routines need of the mouse.
#pragma once

#include <cstdint>

namespace kelvor {

// Like `MouseButtonState`, but a click that came and went between two polls stays pending.
std::int16_t PeekMouseButtons();

} // namespace kelvor
