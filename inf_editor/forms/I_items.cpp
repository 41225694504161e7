/*
 * Runs a modal dialog that asks which number to use and hands the answer back as an
 * ItemCountChoice. Each run starts again from the first radio button, and the spin box is enabled
 * only while the third is chosen. The OK handler stores the answer and Execute takes it out.
 */
#include "inf_editor/forms/I_items.h"

#include "platform/desktop/Messages.h"
#include "platform/desktop/Widgets.h"

namespace kelvor {

TNumITEMS::TNumITEMS(QWidget* owner)
    : Dialog(owner, "NumITEMS", "ITEMS (number of items:)"),
      RG_NumITEMS(
          Named<RadioGroup>("RG_NumITEMS", "",
                            QStringList{"Use loaded and modified value",
                                        "Save and reparse to be sure", "Use the following value"})),
      SENumITEMS(Named<SpinEdit>("SENumITEMS", 0, 999, 0)), OKBtn(MakeOkButton("OKBtn"))
{
    SENumITEMS->DisableTyping();
    QPushButton* const cancel = MakeCancelButton("BitBtn1");
    setLayout(
        Row({Column({RG_NumITEMS, Row({LayoutPart::Gap(26), SENumITEMS, LayoutPart::Spring()})}),
             Column({OKBtn, cancel, LayoutPart::Spring()})},
            10, 10));
    SetTabOrder({SENumITEMS, OKBtn, cancel});
    SetFixedSize(sizeHint());

    Connect(RG_NumITEMS, &RadioGroup::ChoiceChanged, this, &TNumITEMS::RG_NumITEMSClick);
    OnClick(OKBtn, this, &TNumITEMS::OKBtnClick);
}

std::optional<ItemCountChoice> TNumITEMS::Execute()
{
    FormActivate();
    ShowModal();
    // Taking the answer out leaves Choice empty, so a later cancelled run can't return the
    // previous answer.
    return std::exchange(Choice, std::nullopt);
}

void TNumITEMS::FormActivate()
{
    RG_NumITEMS->SetItemIndex(ItemCountChoice::Tracked);
    RG_NumITEMSClick();
    OKBtn->setFocus();
}

void TNumITEMS::RG_NumITEMSClick()
{
    SENumITEMS->setEnabled(RG_NumITEMS->ItemIndex() == ItemCountChoice::Given);
}

void TNumITEMS::OKBtnClick()
{
    // The number is stored for all three sources, and its limit of 999 fits the 16-bit field.
    Choice = {.From = static_cast<ItemCountChoice::Source>(RG_NumITEMS->ItemIndex()),
              .GivenCount = static_cast<std::int16_t>(SENumITEMS->Value())};
}

} // namespace kelvor
