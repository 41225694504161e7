// The real screen, keyboard and mouse: three faces of one terminal.
#include "listers/console/devices/Terminal.h"
#include "listers/console/devices/TerminalMouse.h"

#include <unistd.h>

namespace kelvor {
namespace {

struct TerminalDevices {
    Terminal Output;
    TextScreen Screen{Output, Output.Columns(), Output.Rows()};
    TerminalInput Input{STDIN_FILENO};
    TerminalMouse Mouse{Input, Screen, [this] { return Output.StartMouseReports(); }};
};

TerminalDevices& TheTerminal()
{
    static TerminalDevices devices;
    return devices;
}

} // namespace

template <>
TextScreen& RealDevice<TextScreen>()
{
    return TheTerminal().Screen;
}

template <>
Keyboard& RealDevice<Keyboard>()
{
    return TheTerminal().Input;
}

template <>
MouseDriver& RealDevice<MouseDriver>()
{
    return TheTerminal().Mouse;
}

} // namespace kelvor
