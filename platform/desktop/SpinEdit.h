// A number with spin buttons.
#pragma once

#include <QSpinBox>

namespace kelvor {

// Whatever is typed becomes a number in range when the focus leaves: text that is no number
// becomes the minimum.
class SpinEdit : public QSpinBox {
public:
    SpinEdit(int minimum, int maximum, int value);

    // The number then changes by steps alone.
    void DisableTyping();
    // Takes up what has been typed so far.
    int Value();

protected:
    QValidator::State validate(QString& text, int& position) const override;
    void fixup(QString& text) const override;
};

} // namespace kelvor
