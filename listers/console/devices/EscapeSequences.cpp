/*
 * Turns the bytes that a terminal sends into one event at a time: a key as the PC keyboard would
 * give it, or a mouse report, with the number of bytes it used up. An empty result asks for more
 * bytes; if no more may come, any bytes at all give an event. Escape sequences are tried first,
 * then an escape character as Alt, then single characters. Nothing is remembered between calls, so
 * the caller must pass an unfinished sequence again from its start.
 */
#include "listers/console/devices/EscapeSequences.h"

#include "listers/console/devices/CodePage437.h"
#include "platform/host/Ascii.h"

#include <algorithm>
#include <bit>

namespace kelvor {
namespace {

constexpr char Escape = 27;
constexpr char Delete = 127;
constexpr std::size_t None = std::string_view::npos;

// Terminals send the modifiers as 1 plus these bits.
constexpr int ShiftHeld = 1;
constexpr int AltHeld = 2;
constexpr int CtrlHeld = 4;

// A key that has no character, by the ends of its sequences (ESC [ 1;5 H or ESC [ 1;5 ~), with
// its extended codes.
struct SpecialKey {
    // A 0 here or in `Number` means that the key has no sequence of that form.
    char Letter;
    int Number;
    std::uint8_t Plain, Shift, Ctrl, Alt;
};

constexpr SpecialKey SpecialKeys[] = {
    {'H', 1, 71, 71, 119, 151},  // Home
    {0, 7, 71, 71, 119, 151},    // Home in rxvt
    {'A', 0, 72, 72, 141, 152},  // Up
    {0, 5, 73, 73, 132, 153},    // PgUp
    {'D', 0, 75, 75, 115, 155},  // Left
    {'E', 0, 76, 76, 143, 76},   // keypad 5
    {'C', 0, 77, 77, 116, 157},  // Right
    {'F', 4, 79, 79, 117, 159},  // End
    {0, 8, 79, 79, 117, 159},    // End in rxvt
    {'B', 0, 80, 80, 145, 160},  // Down
    {0, 6, 81, 81, 118, 161},    // PgDn
    {0, 2, 82, 82, 146, 162},    // Ins
    {0, 3, 83, 83, 147, 163},    // Del
    {'Z', 0, 15, 15, 148, 165},  // Shift+Tab
    {'P', 11, 59, 84, 94, 104},  // F1
    {'Q', 12, 60, 85, 95, 105},  // F2
    {'R', 13, 61, 86, 96, 106},  // F3
    {'S', 14, 62, 87, 97, 107},  // F4
    {0, 15, 63, 88, 98, 108},    // F5
    {0, 17, 64, 89, 99, 109},    // F6
    {0, 18, 65, 90, 100, 110},   // F7
    {0, 19, 66, 91, 101, 111},   // F8
    {0, 20, 67, 92, 102, 112},   // F9
    {0, 21, 68, 93, 103, 113},   // F10
    {0, 23, 133, 135, 137, 139}, // F11
    {0, 24, 134, 136, 138, 140}, // F12
};
constexpr int F1Number = 11;

// The keypad sends ESC O and its character raised by 64. These keys have codes of their own.
struct KeypadKey {
    char Character;
    // A `Ctrl` of 0 means that Ctrl changes nothing for the key.
    std::uint8_t Ctrl, Alt;
};

// `j` is 106 and stands for 42, the `*`; `M` is 77 and stands for 13, the Enter key.
constexpr int KeypadOffset = 64;
constexpr KeypadKey KeypadKeys[] = {
    {'/', 149, 164}, {'*', 150, 55}, {'-', 142, 74}, {'+', 144, 78}, {'\r', 0, 166},
};

// With Alt, a key gives the number of its place on the keyboard.
struct KeyRow {
    // The other characters of the row follow in order: `w` is at place 1 of the row from 16, so
    // Alt+W is 17.
    std::uint8_t FirstCode;
    std::string_view Characters;
};

constexpr KeyRow AltKeyRows[] = {
    {1, "\x1B"},          {14, "\b"},           {16, "qwertyuiop[]\r"},
    {30, "asdfghjkl;'`"}, {43, "\\zxcvbnm,./"}, {120, "1234567890-="},
    {165, "\t"},
};

std::string Character(int code)
{
    return {static_cast<char>(code)};
}

std::string Extended(int code)
{
    // The braces make a string of two characters; a C string would end at the 0.
    return {'\0', static_cast<char>(code)};
}

// Modifiers matter here because some sequences name the bare character and its modifiers
// separately. Alt is tried first and ignores the letter's case; a character that is in no row goes
// on as if Alt weren't held.
std::string CharacterKey(char32_t unicode, int modifiers)
{
    constexpr int ctrl2 = 3, shiftTab = 15, ctrlTab = 148;
    // Terminals commonly send 127 for the Backspace key, so it becomes the PC's 8.
    const char ch = unicode == Delete ? '\b' : static_cast<char>(UnicodeToCodePage437(unicode));
    if (modifiers & AltHeld) {
        for (const KeyRow& row : AltKeyRows) {
            if (const std::size_t place = row.Characters.find(LowerCase(ch)); place != None)
                return Extended(row.FirstCode + static_cast<int>(place));
        }
    }
    if (ch == '\t' && (modifiers & (CtrlHeld | ShiftHeld)))
        return Extended((modifiers & CtrlHeld) ? ctrlTab : shiftTab);
    // Ctrl+C gives 67 - 65 + 1 = 3.
    if ((modifiers & CtrlHeld) && IsLetter(ch))
        return Character(UpperCase(ch) - 'A' + 1);
    // A single 0 would announce an extended code to the reader, so it must not go out alone.
    return ch == '\0' ? Extended(ctrl2) : Character(ch);
}

std::string KeypadCharacterKey(char character, int modifiers)
{
    const auto key = std::ranges::find(KeypadKeys, character, &KeypadKey::Character);
    if (key != std::end(KeypadKeys) && (modifiers & AltHeld))
        return Extended(key->Alt);
    if (key != std::end(KeypadKeys) && (modifiers & CtrlHeld) && key->Ctrl != 0)
        return Extended(key->Ctrl);
    return Character(character);
}

// With `~` the number picks the key and otherwise the letter alone. An unknown key gives an empty
// string, so that its sequence is still used up without typing anything.
std::string FindSpecialKey(char letter, int number, int modifiers)
{
    for (const SpecialKey& key : SpecialKeys) {
        if (letter == '~' ? number != 0 && key.Number == number : key.Letter == letter) {
            return Extended((modifiers & AltHeld)     ? key.Alt
                            : (modifiers & CtrlHeld)  ? key.Ctrl
                            : (modifiers & ShiftHeld) ? key.Shift
                                                      : key.Plain);
        }
    }
    return {};
}

MouseReport DecodeMouse(int code, int column, int row, bool isRelease)
{
    constexpr int buttonBits = 3, shiftBit = 4, altBit = 8, ctrlBit = 16, firstMotionOrWheel = 32;
    constexpr std::int16_t left = 1, right = 2, middle = 4;
    // In the terminal's order, which isn't that of the mask values. Code 18 is 16 + 2, the right
    // button with Ctrl.
    constexpr std::int16_t buttons[] = {left, middle, right};

    MouseReport report;
    report.Cell = {column, row};
    report.ShiftState = ((code & shiftBit) ? LeftShiftFlag : 0) | ((code & altBit) ? AltFlag : 0) |
                        ((code & ctrlBit) ? CtrlFlag : 0);
    // Motion and wheel reports keep their cell and shift state but name no button. A negative code
    // can come from an older report with a byte below 32.
    if (code < 0 || code >= firstMotionOrWheel)
        return report;
    if ((code & buttonBits) == buttonBits) // older terminals don't say which button went up
        report.Released = left | right | middle;
    else
        (isRelease ? report.Released : report.Pressed) = buttons[code & buttonBits];
    return report;
}

// ESC, "[" or "O", numbers between semicolons, and a final character.
struct ControlSequence {
    char Introducer = 0;
    bool IsMouse = false;
    std::array<int, 3> Numbers{};
    char Final = 0;
    std::size_t Length = 0;
};

// Needs at least the two introducing bytes. ESC [ 1;5 H gives the numbers 1, 5 and 0, the final
// `H` and a length of 6; without a final character there is no result.
std::optional<ControlSequence> ParseSequence(std::string_view bytes)
{
    // One above the last Unicode character. Stopping there keeps long digit strings from
    // overflowing, and the value later converts to "?".
    constexpr int tooLarge = 0x110000;
    ControlSequence sequence{.Introducer = bytes[1], .IsMouse = bytes.substr(2).starts_with('<')};
    std::size_t field = 0;
    for (std::size_t i = 2; i < bytes.size(); ++i) {
        const char ch = bytes[i];
        // A control character or a byte from 128 up also ends the sequence, whether `char` is
        // signed or not.
        if (ch < ' ' || ch >= '@') {
            sequence.Final = ch;
            sequence.Length = i + 1;
            return sequence;
        }
        if (ch == ';') {
            ++field;
        } else if (ch >= '0' && ch <= '9' && field < sequence.Numbers.size()) {
            int& number = sequence.Numbers[field];
            number = std::min(number * 10 + (ch - '0'), tooLarge);
        }
    }
    return std::nullopt;
}

std::string KeyOf(const ControlSequence& sequence, int modifiers)
{
    constexpr int modifiedCharacter = 27;
    const auto [first, second, third] = sequence.Numbers;
    const char final = sequence.Final;
    const bool isShortForm = sequence.Introducer == 'O';
    // The short form may carry the modifiers as its only number, as in ESC O 5 P. That 5 gives 4,
    // Ctrl; a missing number counts as 1 and adds nothing. An Alt from a leading escape character
    // is kept.
    modifiers |= std::max(isShortForm && second == 0 ? first : second, 1) - 1;

    if (isShortForm && (final == 'M' || (final >= 'j' && final <= 'y')))
        return KeypadCharacterKey(static_cast<char>(final - KeypadOffset), modifiers);
    // The number is the character itself: ESC [ 97;5 u is Ctrl+A and gives 1.
    if (final == 'u')
        return CharacterKey(first, modifiers);
    // Here the character comes third, as in ESC [ 27;5;97 ~.
    if (final == '~' && first == modifiedCharacter)
        return CharacterKey(third, modifiers);
    return final < '@' ? std::string() : FindSpecialKey(final, first, modifiers);
}

std::optional<InputEvent> DecodeSequence(std::string_view bytes, int modifiers)
{
    // This form and the next must be caught before `ParseSequence`, which would take the `M` or
    // the second `[` as the final character and leave the rest to be read as typed keys.
    if (bytes.starts_with("\x1B[M")) { // the older mouse report: three bytes, each raised by 32
        if (bytes.size() < 6)
            return std::nullopt;
        // Unsigned, so that columns and rows above 95 don't turn negative.
        const auto field = [&](int i) { return static_cast<unsigned char>(bytes[i]) - ' '; };
        return InputEvent{.Length = 6, .Mouse = DecodeMouse(field(3), field(4), field(5), false)};
    }
    if (bytes.starts_with("\x1B[[")) { // F1 to F5 on the Linux console
        if (bytes.size() < 4)
            return std::nullopt;
        // `A` gives number 11 and `E` gives 15, the numbers of F1 and F5 in the table.
        return InputEvent{4, FindSpecialKey('~', F1Number + bytes[3] - 'A', modifiers)};
    }

    const auto sequence = ParseSequence(bytes);
    if (!sequence)
        return std::nullopt;
    if (!sequence->IsMouse)
        return InputEvent{sequence->Length, KeyOf(*sequence, modifiers)};
    const auto [code, column, row] = sequence->Numbers;
    return InputEvent{.Length = sequence->Length,
                      .Mouse = DecodeMouse(code, column, row, sequence->Final == 'm')};
}

// A byte that begins no UTF-8 character counts as Latin-1.
std::optional<InputEvent> DecodeCharacter(std::string_view bytes, int modifiers, bool moreMayCome)
{
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // The leading 1 bits give the length of a UTF-8 character. For é, C3 A9, there are two: the
    // lead leaves 3, and 3 * 64 + 41 = 233.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length >= 2 && length <= 4) {
        char32_t unicode = lead & (0x7F >> length);
        std::size_t i = 1;
        for (; i < std::min(length, bytes.size()) && (bytes[i] & 0xC0) == 0x80; ++i)
            unicode = unicode << 6 | (bytes[i] & 0x3F);
        if (i == length)
            return InputEvent{length, CharacterKey(unicode, modifiers)};
        // A character that is cut off may still be completed; one with a wrong byte inside falls
        // through, and its lead is taken alone.
        if (i == bytes.size() && moreMayCome)
            return std::nullopt;
    }
    return InputEvent{1, CharacterKey(lead, modifiers)};
}

// Needs at least one byte. It calls itself at most once, since the inner call has Alt set and
// stops at the test for it.
std::optional<InputEvent> Decode(std::string_view bytes, int modifiers, bool moreMayCome)
{
    if (bytes[0] != Escape)
        return DecodeCharacter(bytes, modifiers, moreMayCome);
    // A lone escape character may be the Esc key or the start of a sequence; only the lack of
    // further bytes settles it.
    if (bytes.size() == 1 && moreMayCome)
        return std::nullopt;
    if (bytes.starts_with("\x1B[") || bytes.starts_with("\x1BO")) {
        auto event = DecodeSequence(bytes, modifiers);
        // An unfinished sequence that can't go on is read as keys instead: ESC [ becomes Alt+[,
        // extended code 26.
        if (event || moreMayCome)
            return event;
    }
    if (bytes.size() == 1 || (modifiers & AltHeld))
        return DecodeCharacter(bytes, modifiers, moreMayCome);

    // An escape character before a key stands for Alt; before a mouse report it is the Esc key.
    auto event = Decode(bytes.substr(1), AltHeld, moreMayCome);
    // Only the escape character is used up here; the report stays for the next call.
    if (event && event->Mouse)
        return DecodeCharacter(bytes, modifiers, moreMayCome);
    // The inner call didn't count the escape character.
    if (event)
        ++event->Length;
    return event;
}

} // namespace

std::optional<InputEvent> DecodeInput(std::string_view bytes, bool moreMayCome)
{
    return bytes.empty() ? std::nullopt : Decode(bytes, 0, moreMayCome);
}

} // namespace kelvor
