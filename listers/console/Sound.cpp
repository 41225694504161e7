/*
 * Sounds the speaker for a given time, holding the caller until the tone is over.
 */
#include "listers/console/ConsoleLib.h"

#include "listers/console/devices/Devices.h"

namespace kelvor {

void Beep(std::int16_t hertz, std::int16_t milliseconds)
{
    Speaker& speaker = Use<Speaker>();
    speaker.ToneOn(hertz);
    speaker.Wait(milliseconds);
    speaker.ToneOff();
}

void KeyClick()
{
    Beep(2000, 1);
}

} // namespace kelvor
