// The usual find and replace dialogs. They stay open beside their owner and do no searching.
#pragma once

#include <QDialog>

namespace kelvor {

class FindDialog : public QDialog {
public:
    enum Purpose { Find, Replace };

    FindDialog(QWidget* owner, Purpose purpose);

    void Execute();
};

} // namespace kelvor
