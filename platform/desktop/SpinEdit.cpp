/*
 * Accepts any typing and corrects it later: `validate` never refuses a text, and `fixup` turns an
 * unfinished one into a number in range.
 */
#include "platform/desktop/SpinEdit.h"

#include <QLineEdit>

namespace kelvor {

SpinEdit::SpinEdit(int minimum, int maximum, int value)
{
    setRange(minimum, maximum);
    setValue(value);
}

void SpinEdit::DisableTyping()
{
    lineEdit()->setReadOnly(true);
}

int SpinEdit::Value()
{
    interpretText();
    return value();
}

QValidator::State SpinEdit::validate(QString& text, int&) const
{
    bool isNumber = false;
    const int number = text.toInt(&isNumber);
    const bool inRange = isNumber && number >= minimum() && number <= maximum();
    // With a range of 10 to 99, the "1" of "12" must be allowed to stand for a moment.
    return inRange ? QValidator::Acceptable : QValidator::Intermediate;
}

void SpinEdit::fixup(QString& text) const
{
    bool isNumber = false;
    // 64 bits let a number too big for `int` still be clamped: with a maximum of 100, "5000000000"
    // becomes 100, not the minimum.
    const qlonglong number = text.toLongLong(&isNumber);
    text =
        QString::number(isNumber ? std::clamp<qlonglong>(number, minimum(), maximum()) : minimum());
}

} // namespace kelvor
