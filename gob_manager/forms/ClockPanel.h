// The clock in the status bars of the manager's windows.
#pragma once

#include "platform/desktop/Panel.h"

namespace kelvor {

class ClockPanel : public Panel {
public:
    explicit ClockPanel(const QString& hint);

protected:
    void showEvent(QShowEvent*) override { SP_Time_Timer(); }

private:
    void SP_Time_Timer();
};

} // namespace kelvor
