#include "listers/console/KeyTable.h"

#include <string_view>

namespace kelvor {
namespace {

// Extended codes name key positions, so the letters come in the keyboard's rows.
struct LetterRow {
    int FirstExtendedCode;
    std::string_view Letters;
};

// Programs rely on M standing for the key right of L; the key M itself has no code.
constexpr LetterRow AltLetterRows[] = {{16, "QWERTYUIOP"}, {30, "ASDFGHJKLM"}, {44, "ZXCVBN"}};
constexpr KeyCode AltA = 2001;

// Consecutive extended codes that have consecutive key codes.
struct KeyRun {
    int First;
    int Last;
    KeyCode FirstKeyCode;
};

constexpr KeyRun KeyRuns[] = {
    {1, 1, 2201},     // Alt+Esc
    {14, 14, 2203},   // Alt+Backspace
    {15, 15, 4001},   // Shift+Tab
    {28, 28, 2204},   // Alt+Enter
    {55, 55, 2302},   // Alt+keypad *
    {59, 68, 1801},   // F1 to F10
    {71, 73, 1701},   // Home, Up, PgUp
    {74, 74, 2303},   // Alt+keypad -
    {75, 75, 1704},   // Left
    {77, 77, 1705},   // Right
    {78, 78, 2304},   // Alt+keypad +
    {79, 83, 1706},   // End, Down, PgDn, Ins, Del
    {84, 93, 4801},   // Shift+F1 to F10
    {94, 103, 3801},  // Ctrl+F1 to F10
    {104, 113, 2801}, // Alt+F1 to F10
    {115, 117, 3704}, // Ctrl+Left, Right, End
    {118, 118, 3708}, // Ctrl+PgDn
    {119, 119, 3701}, // Ctrl+Home
    {120, 129, 2101}, // Alt+1 to 9, 0
    {132, 132, 3703}, // Ctrl+PgUp
    {133, 134, 1811}, // F11, F12
    {135, 136, 4811}, // Shift+F11, F12
    {137, 138, 3811}, // Ctrl+F11, F12
    {139, 140, 2811}, // Alt+F11, F12
    {141, 141, 3702}, // Ctrl+Up
    {142, 142, 3203}, // Ctrl+keypad -
    {144, 144, 3204}, // Ctrl+keypad +
    {145, 145, 3707}, // Ctrl+Down
    {146, 147, 3709}, // Ctrl+Ins, Del
    {148, 148, 3001}, // Ctrl+Tab
    {149, 150, 3201}, // Ctrl+keypad /, *
    {151, 153, 2701}, // Alt+Home, Up, PgUp
    {155, 155, 2704}, // Alt+Left
    {157, 157, 2705}, // Alt+Right
    {159, 163, 2706}, // Alt+End, Down, PgDn, Ins, Del
    {164, 164, 2301}, // Alt+keypad /
    {165, 165, 2202}, // Alt+Tab
    {166, 166, 2305}, // Alt+keypad Enter
};

} // namespace

KeyCode KeyCodeOfExtendedKey(std::uint8_t extendedCode)
{
    for (const LetterRow& row : AltLetterRows) {
        const int place = extendedCode - row.FirstExtendedCode;
        if (place >= 0 && place < std::ssize(row.Letters))
            return static_cast<KeyCode>(AltA + row.Letters[place] - 'A');
    }
    for (const KeyRun& run : KeyRuns) {
        if (extendedCode >= run.First && extendedCode <= run.Last)
            return static_cast<KeyCode>(run.FirstKeyCode + extendedCode - run.First);
    }
    return 0;
}

} // namespace kelvor
