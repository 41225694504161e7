// A progress bar that keeps its window painted while long work holds the event loop.
#pragma once

#include "platform/host/Controls.h"

#include <QDeadlineTimer>
#include <QProgressBar>

namespace kelvor {

class Gauge : public QProgressBar, public ProgressGauge {
public:
    Gauge();

    void SetMaxValue(int steps) override;
    void SetProgress(int steps) override;

private:
    QDeadlineTimer NextPainting;
};

} // namespace kelvor
