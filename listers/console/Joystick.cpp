/*
 * Takes joystick buttons and positions from the game port, reading both sticks at once; the
 * narrower routines call the wide ones and drop the half they don't want. Each call polls the port
 * anew, so two calls can see different moments.
 */
#include "listers/console/ConsoleLib.h"

#include "listers/console/devices/Devices.h"

namespace kelvor {

void JoyReadButtons(std::uint8_t* a1, std::uint8_t* a2, std::uint8_t* b1, std::uint8_t* b2)
{
    const std::uint8_t switches = Use<GamePort>().Switches();
    // Bits are taken upward from 4, and a pressed button reads 0: switches of 0xE0 set `a1` to 1
    // and the others to 0.
    int bit = GamePort::FirstButtonBit;
    for (std::uint8_t* pressed : {a1, a2, b1, b2})
        *pressed = (switches >> bit++ & 1) == 0;
}

void JoyReadButtonsA(std::uint8_t* a1, std::uint8_t* a2)
{
    std::uint8_t ignored = 0;
    JoyReadButtons(a1, a2, &ignored, &ignored);
}

void JoyReadButtonsB(std::uint8_t* b1, std::uint8_t* b2)
{
    std::uint8_t ignored = 0;
    JoyReadButtons(&ignored, &ignored, b1, b2);
}

void JoyReadPos(std::int16_t* ax, std::int16_t* ay, std::int16_t* bx, std::int16_t* by)
{
    const auto positions = Use<GamePort>().Positions();
    *ax = positions[0];
    *ay = positions[1];
    *bx = positions[2];
    *by = positions[3];
}

void JoyReadPosA(std::int16_t* x, std::int16_t* y)
{
    std::int16_t ignored = 0;
    JoyReadPos(x, y, &ignored, &ignored);
}

void JoyReadPosB(std::int16_t* x, std::int16_t* y)
{
    std::int16_t ignored = 0;
    JoyReadPos(&ignored, &ignored, x, y);
}

std::int16_t JoyButtonA()
{
    std::uint8_t a1 = 0, a2 = 0;
    JoyReadButtonsA(&a1, &a2);
    return a1 | a2;
}

std::int16_t JoyButtonB()
{
    std::uint8_t b1 = 0, b2 = 0;
    JoyReadButtonsB(&b1, &b2);
    return b1 | b2;
}

std::int16_t JoyButtonAny()
{
    // Both sides are evaluated, so the port is read twice even when the first read shows a button.
    return JoyButtonA() | JoyButtonB();
}

} // namespace kelvor
