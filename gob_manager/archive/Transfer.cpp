#include "gob_manager/archive/Transfer.h"

#include <future>

namespace kelvor {
namespace {

// Less takes only a moment, even on a slow disk.
constexpr std::int32_t LongCopySize = 2 * 1024 * 1024;
constexpr std::chrono::milliseconds PaintingPause(20);

} // namespace

void GaugeRun::Await(const std::function<void()>& work)
{
    if (!Gauge)
        return work();
    // A thread, because a single system call such as `fsync` can take seconds.
    std::future<void> outcome = std::async(work);
    do {
        Gauge->KeepPainting();
    } while (outcome.wait_for(PaintingPause) == std::future_status::timeout);
    outcome.get();
}

void GaugeRun::Copy(InputFile& source, OutputFile& target, std::int32_t count)
{
    if (count < LongCopySize)
        CopyBytes(source, target, count);
    else
        Await([&] { CopyBytes(source, target, count); });
}

} // namespace kelvor
