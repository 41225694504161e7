// A panel that shows the time of day in the user's format.
#pragma once

#include "platform/desktop/Panel.h"

#include <cstdint>

namespace kelvor {

// Its timer starts when it is first painted.
class TTimePanel : public Panel {
public:
    TTimePanel();

    void TimerON();
    void TimerOFF();
    bool TimerActive() const { return TimerId != 0; }

    // In milliseconds.
    std::uint16_t Refresh() const { return Interval; }
    void SetRefresh(std::uint16_t value);
    // Also sets a `Refresh` that suits it.
    bool ShowSeconds() const { return WithSeconds; }
    void SetShowSeconds(bool value);
    // Switching it off leaves the last date in the hint.
    bool HintIsDate() const { return WithDateHint; }
    void SetHintIsDate(bool value);

protected:
    // The timer's identifier; 0 when none can be had.
    virtual int AllocateTimer() { return startTimer(Interval); }

    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent*) override { WMTimer(); }
    void closeEvent(QCloseEvent* event) override;

private:
    void WMTimer();
    void ReportMissingTimer();

    int TimerId = 0;
    std::uint16_t Interval = 0;
    bool WithSeconds = false;
    bool WithDateHint = false;
    bool Reporting = false;
};

} // namespace kelvor
