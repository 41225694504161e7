// The real speaker: the Linux console's tone generator, or else the terminal's bell.
#include "listers/console/devices/Devices.h"

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kelvor {
namespace {

class ConsoleSpeaker final : public Speaker {
public:
    void ToneOn(int hertz) override
    {
        constexpr int timerHertz = 1193182;
        if (hertz > 0 && ioctl(Console, KIOCSOUND, timerHertz / hertz) != 0) [[maybe_unused]]
            const ssize_t rung = write(Console, "\a", 1);
    }

    void Wait(int milliseconds) override
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
    }

    void ToneOff() override { ioctl(Console, KIOCSOUND, 0); }

private:
    // Not standard output, which may be a file. Without a terminal the calls fail in silence.
    const int Console = open("/dev/tty", O_WRONLY | O_CLOEXEC);
};

} // namespace

template <>
Speaker& RealDevice<Speaker>()
{
    static ConsoleSpeaker speaker;
    return speaker;
}

} // namespace kelvor
