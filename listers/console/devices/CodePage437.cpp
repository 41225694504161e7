/*
 * Converts between the PC's bytes and Unicode through two tables; bytes 32 to 126 are the same in
 * both. The directions don't mirror each other: byte 1 gives ☺, but ☺ gives "?", because only the
 * upper table is searched on the way back and characters below 127 pass unchanged.
 */
#include "listers/console/devices/CodePage437.h"

#include <string_view>

namespace kelvor {
namespace {

constexpr std::u32string_view ControlPictures = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";

// The bytes from 127 up.
constexpr std::uint8_t FirstUpperByte = 127;
constexpr std::u32string_view UpperCharacters = U"⌂"
                                                U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                                U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                                U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                                U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";

// A character's place in its table decides its byte, so the tables must have exactly 32 and 129
// entries.
static_assert(ControlPictures.size() == ' ' && FirstUpperByte + UpperCharacters.size() == 256);

} // namespace

char32_t CodePage437ToUnicode(std::uint8_t byte)
{
    if (byte < ControlPictures.size())
        return ControlPictures[byte];
    return byte < FirstUpperByte ? byte : UpperCharacters[byte - FirstUpperByte];
}

std::uint8_t UnicodeToCodePage437(char32_t character)
{
    if (character < FirstUpperByte)
        return static_cast<std::uint8_t>(character);
    // Ç stands at place 1 and so gives 127 + 1 = 128.
    const std::size_t place = UpperCharacters.find(character);
    return place == std::u32string_view::npos ? '?'
                                              : static_cast<std::uint8_t>(FirstUpperByte + place);
}

} // namespace kelvor
