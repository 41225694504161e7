/*
 * Keeps the last known state of two joysticks, built up from their event queues without ever
 * blocking. `Switches` and `Positions` both call `Poll` first, which drains what has queued up
 * since the last call. A device that can't be opened is tried again at the next poll, so one
 * plugged in later is picked up.
 */
#include "listers/console/devices/LinuxGamePort.h"

#include <cerrno>

#include <fcntl.h>
#include <linux/joystick.h>
#include <unistd.h>

namespace kelvor {

LinuxGamePort::LinuxGamePort(std::string deviceA, std::string deviceB)
    : A(std::move(deviceA)), B(std::move(deviceB))
{
}

std::uint8_t LinuxGamePort::Switches()
{
    A.Poll();
    B.Poll();
    int switches = 0;
    int bit = FirstButtonBit;
    // A pressed button gives a 0 bit: with only A's second button down, the four bits from the
    // lowest up are 1, 0, 1, 1.
    for (const bool pressed : {A.Pressed[0], A.Pressed[1], B.Pressed[0], B.Pressed[1]})
        switches |= (pressed ? 0 : 1) << bit++;
    return static_cast<std::uint8_t>(switches);
}

std::array<std::int16_t, 4> LinuxGamePort::Positions()
{
    A.Poll();
    B.Poll();
    return {A.Position[0], A.Position[1], B.Position[0], B.Position[1]};
}

void LinuxGamePort::Joystick::Poll()
{
    if (Descriptor < 0)
        Descriptor = open(Device.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (Descriptor < 0)
        return;

    js_event event;
    ssize_t count = 0;
    while ((count = read(Descriptor, &event, sizeof event)) == sizeof event) {
        if ((event.type & JS_EVENT_BUTTON) && event.number < Pressed.size())
            Pressed[event.number] = event.value != 0;
        // Scales the signed axis to 0..255: -32768 gives 0, 0 gives 128 and 32767 gives 255.
        if ((event.type & JS_EVENT_AXIS) && event.number < Position.size())
            Position[event.number] = static_cast<std::int16_t>((event.value - INT16_MIN) / 256);
    }
    // EAGAIN only means that the queue is empty. Other errors, such as an unplugged device, clear
    // the state and let the next poll open it anew.
    if (count < 0 && errno != EAGAIN && errno != EINTR)
        Disconnect();
}

void LinuxGamePort::Joystick::Disconnect()
{
    if (Descriptor >= 0)
        close(Descriptor);
    Descriptor = -1;
    Pressed = {};
    Position = {};
}

template <>
GamePort& RealDevice<GamePort>()
{
    static LinuxGamePort port("/dev/input/js0", "/dev/input/js1");
    return port;
}

} // namespace kelvor
