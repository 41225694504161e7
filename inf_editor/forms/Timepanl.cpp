/*
 * Shows the time of day and keeps it fresh with a Qt timer. Painting calls TimerON, which starts a
 * timer unless one is running; its events reach WMTimer, which rewrites the text and, if asked,
 * the date hint.
 */
#include "inf_editor/forms/Timepanl.h"

#include "platform/desktop/Hints.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Widgets.h"
#include "platform/host/DateTime.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QRegularExpression>
#include <QTimer>

namespace kelvor {
namespace {

// The dot in the pattern matches whatever separator stands before the seconds: "HH:mm:ss" becomes
// "HH:mm".
QString ShortTimeText()
{
    // The short format of the C locale has seconds.
    const QString format =
        QLocale().timeFormat(QLocale::ShortFormat).remove(QRegularExpression(".ss"));
    return QLocale().toString(QTime::currentTime(), format);
}

} // namespace

TTimePanel::TTimePanel() : Panel(50)
{
    setMinimumHeight(16);
    setFont(SmallFont());
    SetShowSeconds(false);
}

void TTimePanel::TimerON()
{
    if (TimerActive())
        return;
    TimerId = AllocateTimer();
    // No box may open in the middle of a painting, nor a second one for the painting that it
    // causes.
    if (!TimerActive() && !std::exchange(Reporting, true))
        QTimer::singleShot(0, this, &TTimePanel::ReportMissingTimer);
}

void TTimePanel::TimerOFF()
{
    if (TimerActive())
        killTimer(std::exchange(TimerId, 0));
}

void TTimePanel::SetRefresh(std::uint16_t value)
{
    Interval = value;
    if (TimerActive()) {
        // The interval of a running Qt timer is fixed, so a new value needs a new timer.
        TimerOFF();
        TimerON();
    }
}

void TTimePanel::SetShowSeconds(bool value)
{
    WithSeconds = value;
    WMTimer();
    // The text lags by about a third of a second with seconds shown, and by up to 15 seconds
    // without.
    SetRefresh(value ? 333 : 15000);
}

void TTimePanel::SetHintIsDate(bool value)
{
    WithDateHint = value;
    WMTimer();
}

void TTimePanel::paintEvent(QPaintEvent* event)
{
    Panel::paintEvent(event);
    TimerON();
}

void TTimePanel::closeEvent(QCloseEvent* event)
{
    // The close is refused, so the panel stays; its next painting starts the timer again.
    TimerOFF();
    event->ignore();
}

void TTimePanel::WMTimer()
{
    setText(WithSeconds ? FromSystem(LongTimeText(std::time(nullptr))) : ShortTimeText());
    if (WithDateHint)
        SetHint(this, QLocale().toString(QDate::currentDate(), QLocale::LongFormat));
}

void TTimePanel::ReportMissingTimer()
{
    ShowMessage(nullptr, "Cannot allocate Timer", "TTimePanel Error", QMessageBox::Critical);
    Reporting = false;
}

} // namespace kelvor
