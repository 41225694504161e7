// A display of its own with a window manager, worked with the real mouse and keyboard.
#pragma once

#include "tests/support/Files.h"
#include "tests/support/Processes.h"

#include <gmock/gmock.h>

#include <memory>

namespace kelvor {

// Counted from the corner of the program's window.
struct Point {
    int X = 0;
    int Y = 0;
};

class Desktop : public testing::Test {
protected:
    void SetUp() override;

    // Runs a copy of the built program in `Work`, so that its kelvor.ini lies in `Home`.
    void Start(const std::string& program, const std::string& argument, const std::string& caption);
    // Makes it the `Window`.
    void AwaitWindow(const std::string& caption);
    // Through the window manager.
    void CloseAndExpectCleanExit();

    std::string Xdotool(const std::string& commands);
    // Of the `Window`: its position and its size.
    std::string Geometry();
    void Click(Point point);
    void Drag(Point from, Point to);

    TempDir Home;
    TempDir Work;
    std::string Window;

private:
    std::string MoveTo(Point point) const;

    std::string Environment;
    std::unique_ptr<BackgroundProcess> Server;
    std::unique_ptr<BackgroundProcess> WindowManager;
    std::unique_ptr<BackgroundProcess> Program;
};

} // namespace kelvor
