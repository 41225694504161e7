// The SpeedWriter: a form from which the text of an elevator or a trigger is written.
#pragma once

#include "inf_editor/script/SpeedWriterText.h"
#include "platform/desktop/Dialog.h"
#include "platform/desktop/DropDownList.h"
#include "platform/desktop/ListBox.h"
#include "platform/desktop/RadioGroup.h"
#include "platform/desktop/SpinEdit.h"

#include <QCheckBox>
#include <QLabel>

namespace kelvor {

// The class: controls keep their settings from one use to the next.
class TINFSpeedWriter : public Dialog {
public:
    explicit TINFSpeedWriter(QWidget* owner);

    // Takes the mode and the sector list from the document. Nothing when the user cancels.
    std::optional<SpeedWriterChoices> Execute(const INFDocument& document);

private:
    QLayout* MakeItemBand();
    QLayout* MakeClassColumn();
    QLayout* MakeListColumns();

    void FormActivate(const INFDocument& document);
    void RG_ItemClick();
    void RG_ClassClick();
    void BNOkClick();

    int EventMask() const;

    std::optional<SpeedWriterChoices> Choices;
    std::string LastScript; // whose sector names the two lists hold

    RadioGroup* RG_Item = nullptr;
    QLabel* LabelSecName = nullptr;
    DropDownList* CBSectors = nullptr;
    QLabel* LabelNum = nullptr;
    SpinEdit* EDNum = nullptr;
    QCheckBox* CBSeq = nullptr;
    RadioGroup* RG_Class = nullptr;
    DropDownList* CBElevators = nullptr;
    DropDownList* CBTriggers = nullptr;
    QCheckBox* CBMasterOFF = nullptr;
    QCheckBox* CBMessage = nullptr;
    QCheckBox* CBStop = nullptr;
    SpinEdit* SpinEDStop = nullptr;
    QCheckBox* CBSpeed = nullptr;
    SpinEdit* SpinEDSpeed = nullptr;
    QCheckBox* CBEventMask = nullptr;
    ListBox* LBEventMask = nullptr;
    QCheckBox* CBSlaCli = nullptr;
    ListBox* LBSlaCli = nullptr;
    QPushButton* BNOk = nullptr;
    QPushButton* BNCancel = nullptr;
};

} // namespace kelvor
