// The small devices that the console routines stand on, modelled on the PC's.
#pragma once

#include <array>
#include <cstdint>

namespace kelvor {

// All four edges belong to it.
struct Rectangle {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    int Width() const { return Right - Left + 1; }
    int Height() const { return Bottom - Top + 1; }
    bool operator==(const Rectangle&) const = default;
};

// The bits of the keyboard's shift state.
constexpr std::uint8_t RightShiftFlag = 1;
constexpr std::uint8_t LeftShiftFlag = 2;
constexpr std::uint8_t CtrlFlag = 4;
constexpr std::uint8_t AltFlag = 8;

class Keyboard {
public:
    virtual bool KeyWaiting() = 0;
    // Takes a character that is waiting. An extended key is a 0 followed by its extended code.
    virtual std::uint8_t ReadCharacter() = 0;
    virtual std::uint8_t ShiftState() = 0;
    // Sleeps between two polls. False when the input has ended and nothing more can come.
    virtual bool WaitBriefly() = 0;

protected:
    ~Keyboard() = default;
};

constexpr int MouseUnitsPerCell = 8;

struct MouseStatus {
    std::int16_t Buttons = 0;
    std::int16_t X = 0;
    std::int16_t Y = 0;
};

class MouseDriver {
public:
    // False when there is no mouse.
    virtual bool Reset() = 0;
    virtual void SetPointerVisible(bool visible) = 0;
    // A click that came and went between two polls shows as held until it is acknowledged.
    virtual MouseStatus Status() = 0;
    virtual void AcknowledgeClick() = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void SetRange(const Rectangle& range) = 0;

protected:
    ~MouseDriver() = default;
};

class Speaker {
public:
    virtual void ToneOn(int hertz) = 0;
    virtual void Wait(int milliseconds) = 0;
    virtual void ToneOff() = 0;

protected:
    ~Speaker() = default;
};

class GamePort {
public:
    static constexpr int FirstButtonBit = 4;

    // A1, A2, B1 and B2 from `FirstButtonBit` up, each 0 while it is pressed.
    virtual std::uint8_t Switches() = 0;
    // A x, A y, B x, B y.
    virtual std::array<std::int16_t, 4> Positions() = 0;

protected:
    ~GamePort() = default;
};

class TextScreen;

// Each real device is made at its first use and defined beside its own code, so that a program
// links the terminal only if it calls a routine that needs one.
template <class Device>
Device& RealDevice();
template <>
TextScreen& RealDevice<TextScreen>();
template <>
Keyboard& RealDevice<Keyboard>();
template <>
MouseDriver& RealDevice<MouseDriver>();
template <>
Speaker& RealDevice<Speaker>();
template <>
GamePort& RealDevice<GamePort>();

// While set, stands in for the real device.
template <class Device>
inline Device* ReplacedDevice = nullptr;

template <class Device>
Device& Use()
{
    return ReplacedDevice<Device> ? *ReplacedDevice<Device> : RealDevice<Device>();
}

} // namespace kelvor
