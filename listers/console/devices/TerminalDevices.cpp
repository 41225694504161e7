// The real screen, keyboard and mouse: three faces of one terminal.
#include "listers/console/devices/Terminal.h"
#include "listers/console/devices/TerminalMouse.h"

#include <cstdio>

#include <unistd.h>

namespace kelvor {
namespace {

struct TerminalDevices {
    void TakeScreen()
    {
        Output.TakeScreen();
        // A newly taken screen counts as resized, so this gives `Screen` the real size in place of
        // the default one and paints it for the first time.
        FollowResize();
    }

    void FollowResize()
    {
        if (!Output.FollowResize())
            return;
        Screen.Resize(Output.Columns(), Output.Rows());
        Screen.Present();
    }

    void BeforePoll()
    {
        std::fflush(stdout); // a prompt need not end its line
        // Does nothing until the screen is taken, so a program that only reads keys keeps its
        // ordinary output.
        FollowResize();
    }

    // The order of these members matters: `Screen` asks `Output` for its size while it is being
    // built, and `Mouse` keeps references to `Input` and `Screen`.
    Terminal Output;
    TextScreen Screen{Output, Output.Columns(), Output.Rows()};
    TerminalInput Input{STDIN_FILENO, [this] { BeforePoll(); }};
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
    TheTerminal().TakeScreen();
    return TheTerminal().Screen;
}

template <>
Keyboard& RealDevice<Keyboard>()
{
    TheTerminal().Output.TakeKeys();
    return TheTerminal().Input;
}

template <>
MouseDriver& RealDevice<MouseDriver>()
{
    TheTerminal().TakeScreen();
    return TheTerminal().Mouse;
}

} // namespace kelvor
