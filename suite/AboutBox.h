// The About box of a program of the suite.
#pragma once

#include "platform/desktop/Dialog.h"

namespace kelvor {

class TAboutBox : public Dialog {
public:
    // Shows the owner's icon.
    TAboutBox(QWidget* owner, const QString& programTitle);
};

} // namespace kelvor
