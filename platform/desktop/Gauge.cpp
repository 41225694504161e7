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
    CatchUp.setSingleShot(true);
    connect(&CatchUp, &QTimer::timeout, this, [this] { setValue(Progress); });
}

void Gauge::SetMaxValue(int steps)
{
    setMaximum(std::max(steps, 1)); // Qt takes 0 for "busy"
}

void Gauge::SetProgress(int steps)
{
    Progress = steps;
    if (steps == 0 || NextPainting.hasExpired())
        KeepPainting();
    else if (!CatchUp.isActive())
        CatchUp.start(PaintingInterval);
}

void Gauge::KeepPainting()
{
    setValue(Progress);
    // Only to paint: keys and clicks wait until the work is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    NextPainting = Progress == 0 ? QDeadlineTimer() : QDeadlineTimer(PaintingInterval);
}

} // namespace kelvor
