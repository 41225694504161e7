#include "platform/desktop/Gauge.h"

#include <QCoreApplication>

namespace kelvor {
namespace {

constexpr std::chrono::milliseconds PaintingInterval(20);

} // namespace

Gauge::Gauge()
{
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, Qt::blue);
    colours.setColor(QPalette::Base, colours.color(QPalette::Button));
    setPalette(colours);
    setValue(0);
}

void Gauge::SetMaxValue(int steps)
{
    setMaximum(std::max(steps, 1)); // Qt takes 0 for "busy"
}

void Gauge::SetProgress(int steps)
{
    if (steps != 0 && !NextPainting.hasExpired())
        return;
    setValue(steps);
    // Only to paint: keys and clicks wait until the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    NextPainting = steps == 0 ? QDeadlineTimer() : QDeadlineTimer(PaintingInterval);
}

} // namespace kelvor
