// The PC's character set, to and from Unicode.
#pragma once

#include <cstdint>

namespace kelvor {

// The picture that the text screen shows for the byte, also for the control characters.
char32_t CodePage437ToUnicode(std::uint8_t byte);

// "?" for a character that the code page lacks.
std::uint8_t UnicodeToCodePage437(char32_t character);

} // namespace kelvor
