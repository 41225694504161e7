// Two Linux joystick devices, seen as the PC's game port.
#pragma once

#include "listers/console/devices/Devices.h"

#include <string>

namespace kelvor {

// A joystick may be plugged in or out at any time. Without one nothing is pressed and its
// positions are 0.
class LinuxGamePort final : public GamePort {
public:
    LinuxGamePort(std::string deviceA, std::string deviceB);

    std::uint8_t Switches() override;
    std::array<std::int16_t, 4> Positions() override;

private:
    class Joystick {
    public:
        explicit Joystick(std::string device) : Device(std::move(device)) {}
        Joystick(const Joystick&) = delete;
        ~Joystick() { Disconnect(); }

        void Poll();

        std::array<bool, 2> Pressed{};
        std::array<std::int16_t, 2> Position{};

    private:
        void Disconnect();

        std::string Device;
        int Descriptor = -1;
    };

    Joystick A;
    Joystick B;
};

} // namespace kelvor
