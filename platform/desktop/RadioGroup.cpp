/*
 * Stacks radio buttons in a box and registers each in a button group under its place in the list,
 * so that button ids serve as item indexes.
 */
#include "platform/desktop/RadioGroup.h"

#include "platform/desktop/Widgets.h"

#include <QRadioButton>

namespace kelvor {

RadioGroup::RadioGroup(const QString& caption, const QStringList& choices) : QGroupBox(caption)
{
    setLayout(Column({}, 2, 6));
    for (int index = 0; index < choices.size(); ++index) {
        auto* const button = new QRadioButton(choices[index]);
        Buttons.addButton(button, index);
        layout()->addWidget(button);
    }
    // Needs at least one choice. It comes before the connection, so construction emits nothing.
    SetItemIndex(0);
    connect(&Buttons, &QButtonGroup::idToggled, this, [this](int, bool chosen) {
        // A change toggles two buttons, the old one off and the new one on; this lets one signal
        // through.
        if (chosen)
            emit ChoiceChanged();
    });
}

void RadioGroup::SetItemIndex(int index)
{
    Buttons.button(index)->setChecked(true);
}

} // namespace kelvor
