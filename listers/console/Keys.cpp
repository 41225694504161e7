/*
 * Merges keys and mouse clicks into one stream of key codes. The waiting routines poll both
 * devices until a key waits, a button shows or the input ends, and a waiting key goes before a
 * click. `GetKey` takes what it returns, whereas `WaitInput` takes only keys: after a click it
 * returns 0 and leaves the click pending.
 */
#include "listers/console/ConsoleLib.h"

#include "listers/console/KeyTable.h"
#include "listers/console/Mouse.h"
#include "listers/console/devices/Devices.h"

namespace kelvor {

std::int16_t KeyClickEnabled = 0;

namespace {

constexpr int MouseButtonMask = 7;

// Returns the mouse buttons that ended the wait; 0 when a key or the end of the input did.
std::int16_t WaitForInput(Keyboard& keyboard)
{
    while (!keyboard.KeyWaiting()) {
        if (const std::int16_t buttons = PeekMouseButtons())
            return buttons;
        if (!keyboard.WaitBriefly())
            break;
    }
    return 0;
}

KeyCode ReadKey(Keyboard& keyboard)
{
    if (KeyClickEnabled != 0)
        KeyClick();
    const std::uint8_t character = keyboard.ReadCharacter();
    return character != 0 ? character : KeyCodeOfExtendedKey(keyboard.ReadCharacter());
}

// Shift goes before Ctrl and Ctrl before Alt, so buttons of 1 with Ctrl and Alt held give 1000 * 3
// + 900 + 1 = 3901.
KeyCode MouseKeyCode(int buttons, int shiftState)
{
    if (buttons == 0)
        return 0;
    const int modifier = (shiftState & (LeftShiftFlag | RightShiftFlag)) ? 4
                         : (shiftState & CtrlFlag)                       ? 3
                         : (shiftState & AltFlag)                        ? 2
                                                                         : 1;
    return static_cast<KeyCode>(1000 * modifier + 900 + buttons);
}

} // namespace

KeyCode GetKey()
{
    Keyboard& keyboard = Use<Keyboard>();
    const std::int16_t buttons = WaitForInput(keyboard);
    // If a key came in together with a click, the click isn't acknowledged and stays for a later
    // call.
    if (keyboard.KeyWaiting())
        return ReadKey(keyboard);
    if (buttons == 0)
        return 0;

    const KeyCode code = MouseKeyCode(buttons & MouseButtonMask, keyboard.ShiftState());
    Use<MouseDriver>().AcknowledgeClick();
    return code;
}

std::int16_t InputPending()
{
    return Use<Keyboard>().KeyWaiting() || PeekMouseButtons() != 0;
}

KeyCode WaitInput()
{
    Keyboard& keyboard = Use<Keyboard>();
    WaitForInput(keyboard);
    return keyboard.KeyWaiting() ? GetKey() : KeyCode(0);
}

} // namespace kelvor
