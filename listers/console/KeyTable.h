// The library's vocabulary of keys.
#pragma once

#include "listers/console/ConsoleLib.h"

namespace kelvor {

// For the code that follows a 0 from the PC keyboard; 0 for a key that the library doesn't know.
KeyCode KeyCodeOfExtendedKey(std::uint8_t extendedCode);

} // namespace kelvor
