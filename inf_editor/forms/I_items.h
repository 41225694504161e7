// Asks how the number for the header's items line is to be found.
#pragma once

#include "platform/desktop/Dialog.h"
#include "platform/desktop/RadioGroup.h"
#include "platform/desktop/SpinEdit.h"

#include <optional>

namespace kelvor {

struct ItemCountChoice {
    // In the order of the radio buttons.
    enum Source { Tracked, Reparsed, Given };

    Source From = Tracked;
    std::int16_t GivenCount = 0;
};

class TNumITEMS : public Dialog {
public:
    explicit TNumITEMS(QWidget* owner);

    // Nothing when the user cancels.
    std::optional<ItemCountChoice> Execute();

private:
    void FormActivate();
    void RG_NumITEMSClick();
    void OKBtnClick();

    std::optional<ItemCountChoice> Choice;
    RadioGroup* RG_NumITEMS;
    SpinEdit* SENumITEMS;
    QPushButton* OKBtn;
};

} // namespace kelvor
