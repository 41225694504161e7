/*
 * Starts a private X server, then a window manager on it, and then the program under test, each
 * only after the one before has shown that it is ready. SetUp composes the Environment prefix that
 * later commands run with, so nothing else works before it. AwaitWindow stores the window's id,
 * which Geometry, Click and Drag then use.
 */
#include "tests/end_to_end/Desktop.h"

#include <filesystem>

namespace kelvor {

void Desktop::SetUp()
{
    // Xvfb finds a free display, and writes its number once it is ready.
    Server = std::make_unique<BackgroundProcess>(
        "Xvfb -displayfd 1 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset 2>/dev/null >" +
        Quoted(Home / "display"));
    // The newline ends the number; without waiting for it, "12" could be read as "1".
    ASSERT_TRUE(WaitUntil([&] { return Home.Read("display").ends_with('\n'); }));
    const std::string home = Quoted(Home.Path());
    // The outer shell fills in $PATH before env clears everything else, and stoi drops the newline
    // behind the display number.
    Environment =
        "env -i -C " + Quoted(Work.Path()) + " PATH=\"$PATH\" LANG=C.UTF-8" + " HOME=" + home +
        " XDG_RUNTIME_DIR=" + home +
        " DBUS_SESSION_BUS_ADDRESS=disabled:" + // or a bus would be started and left behind
        " DISPLAY=:" + std::to_string(std::stoi(Home.Read("display"))) + ' ';

    // The only key binding that the tests need, and none of the machine's own.
    Home.Write("rc.xml", "<openbox_config xmlns='http://openbox.org/3.4/rc'><keyboard>"
                         "<keybind key='A-F4'><action name='Close'/></keybind>"
                         "</keyboard></openbox_config>");
    // The window manager creates "managed" once it runs. Its startup command passes through two
    // shells, hence the nested quoting.
    WindowManager = std::make_unique<BackgroundProcess>(
        Environment + "openbox --config-file " + Quoted(Home / "rc.xml") + " --startup " +
        Quoted("touch " + Quoted(Home / "managed")) + " >/dev/null 2>&1");
    ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(Home / "managed"); }));
}

void Desktop::Start(const std::string& program, const std::string& argument,
                    const std::string& caption)
{
    // A test may start the same program twice, and the second copy would otherwise fail on the
    // existing file.
    std::filesystem::copy(PROGRAMS_DIR "/" + program, Home / program,
                          std::filesystem::copy_options::skip_existing);
    Program = std::make_unique<BackgroundProcess>(Environment + Quoted(Home / program) + ' ' +
                                                  Quoted(argument));
    AwaitWindow(caption);
}

void Desktop::AwaitWindow(const std::string& caption)
{
    // Waiting for the active window, not just an existing one, makes sure that later keys reach
    // it.
    ASSERT_TRUE(
        WaitUntil([&] { return Xdotool("getactivewindow getwindowname") == caption + '\n'; }));
    Window = std::to_string(std::stoul(Xdotool("getactivewindow")));
}

void Desktop::CloseAndExpectCleanExit()
{
    Xdotool("key alt+F4");
    EXPECT_EQ(Program->WaitForExitCode(), 0);
}

std::string Desktop::Xdotool(const std::string& commands)
{
    return Shell(Environment + "xdotool " + commands + " 2>/dev/null").Output;
}

std::string Desktop::Geometry()
{
    // The first line of the output names the window's id, which changes from run to run; the last
    // two can be compared.
    return Xdotool("getwindowgeometry " + Window + " | tail -n 2");
}

void Desktop::Click(Point point)
{
    Xdotool(MoveTo(point) + "click 1");
}

void Desktop::Drag(Point from, Point to)
{
    // Qt starts a drag only after the pressed mouse has moved some distance, so a step of 20
    // pixels comes first: from (40, 41) by way of (60, 41).
    Xdotool(MoveTo(from) + "mousedown 1 " + MoveTo({from.X + 20, from.Y}) + MoveTo(to) +
            "mouseup 1");
}

std::string Desktop::MoveTo(Point point) const
{
    return "mousemove --window " + Window + ' ' + std::to_string(point.X) + ' ' +
           std::to_string(point.Y) + ' ';
}

} // namespace kelvor
