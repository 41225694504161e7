// A progress bar that keeps its window painted while long work holds the event loop.
#pragma once

#include "platform/host/Controls.h"

#include <QDeadlineTimer>
#include <QProgressBar>
#include <QTimer>

namespace kelvor {

class Gauge : public QProgressBar, public ProgressGauge {
public:
    Gauge();

    void SetMaxValue(int steps) override;
    void SetProgress(int steps) override;
    void KeepPainting() override;

private:
    int Progress = 0; // ahead of `value` while steps come faster than they are painted
    QDeadlineTimer NextPainting;
    QTimer CatchUp; // for when a message box interrupts the work
};

} // namespace kelvor
