// Devices that a test can set and look at.
#pragma once

#include "listers/console/devices/CodePage437.h"
#include "listers/console/devices/TextScreen.h"

#include <deque>
#include <functional>
#include <string>

namespace kelvor {

// Keeps a copy of the image painted last, so that tests can look at cells by column and row, both
// counted from 1.
struct FakeDisplay final : Display {
    void Paint(const ScreenImage& image) override { Image = image; }

    const ScreenCell& At(int column, int row) const
    {
        // Cells lie row after row: with 80 columns, column 3 of row 2 is index 82. A column past
        // the right edge runs on into the next row, which lets Text read several rows at once.
        return Image.Cells.at((row - 1) * Image.Columns + column - 1);
    }

    std::u32string Text(int column, int row, int length) const
    {
        std::u32string text;
        for (int i = 0; i < length; ++i)
            text += CodePage437ToUnicode(At(column + i, row).Character);
        return text;
    }

    ScreenImage Image;
};

// Stands in for the keyboard, the mouse, the speaker and the game port while it lives.
struct FakeDevices final : Keyboard, MouseDriver, Speaker, GamePort {
    FakeDevices() { Install(this); }
    ~FakeDevices() { Install(nullptr); }

    // One object takes all four parts. Null clears all four pointers, whoever set them.
    static void Install(FakeDevices* devices)
    {
        ReplacedDevice<Keyboard> = devices;
        ReplacedDevice<MouseDriver> = devices;
        ReplacedDevice<Speaker> = devices;
        ReplacedDevice<GamePort> = devices;
    }

    bool KeyWaiting() override { return !Characters.empty(); }
    std::uint8_t ReadCharacter() override
    {
        // On an empty queue at() throws, so a read without a waiting character fails the test.
        const std::uint8_t character = Characters.at(0);
        Characters.pop_front();
        return character;
    }
    std::uint8_t ShiftState() override { return Shift; }
    bool WaitBriefly() override { return WhileWaiting(); }

    bool Reset() override { return HasMouse; }
    // Log entries end in a space, so that a test can compare calls and their order as one string,
    // such as "hide show ".
    void SetPointerVisible(bool visible) override { Log += visible ? "show " : "hide "; }
    MouseStatus Status() override { return Mouse; }
    void AcknowledgeClick() override { Log += "taken "; }
    void MoveTo(int x, int y) override { Log += std::to_string(x) + ',' + std::to_string(y) + ' '; }
    void SetRange(const Rectangle& range) override { Range = range; }

    void ToneOn(int hertz) override { Log += std::to_string(hertz) + "Hz "; }
    void Wait(int milliseconds) override { Log += std::to_string(milliseconds) + "ms "; }
    void ToneOff() override { Log += "off "; }

    std::uint8_t Switches() override { return SwitchByte; }
    std::array<std::int16_t, 4> Positions() override { return {10, 20, 30, 40}; }

    std::deque<std::uint8_t> Characters;
    std::uint8_t Shift = 0;
    // A test puts here what should happen while the library waits, such as copying the screen and
    // queueing a key.
    std::function<bool()> WhileWaiting = [] { return false; };
    bool HasMouse = true;
    MouseStatus Mouse;
    Rectangle Range;
    // A cleared bit is a pressed switch, so 0xF0 has all four released.
    std::uint8_t SwitchByte = 0xF0;
    std::string Log;
};

} // namespace kelvor
