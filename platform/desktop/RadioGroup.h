// A captioned group of choices, of which exactly one is chosen.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>

namespace kelvor {

class RadioGroup : public QGroupBox {
    Q_OBJECT

public:
    // The first choice is chosen.
    RadioGroup(const QString& caption, const QStringList& choices);

    int ItemIndex() const { return Buttons.checkedId(); }
    void SetItemIndex(int index);

signals:
    // By the user or by the program.
    void ChoiceChanged();

private:
    QButtonGroup Buttons;
};

} // namespace kelvor
