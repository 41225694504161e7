// Tells the suite's main editor that a script has been saved.
#pragma once

#include <cstdint>

namespace kelvor {

constexpr std::int32_t WM_INFSAVED = 999;

// Sends one datagram to the Unix socket $XDG_RUNTIME_DIR/KELVOR: `WM_INFSAVED`, 0 and 0 as 32-bit
// little-endian integers. It never waits, and does nothing when nobody listens.
void NotifySuiteEditor();

} // namespace kelvor
