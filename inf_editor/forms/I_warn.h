// Warns of an item: line that had to be completed with placeholders.
#pragma once

#include "platform/desktop/Dialog.h"

#include <QLineEdit>

#include <string>

namespace kelvor {

class TINFWarning : public Dialog {
public:
    explicit TINFWarning(QWidget* owner);

    void Execute(const std::string& dubious, const std::string& replacement);

private:
    QLineEdit* EDDubious;
    QLineEdit* EDReplaced;
};

} // namespace kelvor
