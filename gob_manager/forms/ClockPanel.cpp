/*
 * Shows the time as hours and minutes, set whenever the panel is shown and again every 15 seconds,
 * so a new minute appears about 15 seconds late at worst.
 */
#include "gob_manager/forms/ClockPanel.h"

#include "platform/desktop/Hints.h"
#include "platform/desktop/Widgets.h"

#include <QTime>
#include <QTimer>

namespace kelvor {

ClockPanel::ClockPanel(const QString& hint) : Panel(41)
{
    SetHint(this, hint);
    auto* const timer = Named<QTimer>("SP_Time_", this);
    connect(timer, &QTimer::timeout, this, &ClockPanel::SP_Time_Timer);
    timer->start(15000);
}

void ClockPanel::SP_Time_Timer()
{
    setText(QTime::currentTime().toString("hh:mm"));
}

} // namespace kelvor
