// A form that is made once and shown modally, in the middle of the screen, whenever it is needed.
#pragma once

#include <QDialog>
#include <QPushButton>

namespace kelvor {

class Dialog : public QDialog {
public:
    // True when it was closed with OK.
    bool ShowModal();

protected:
    Dialog(QWidget* owner, const char* name, const QString& caption);

    // The default button. It closes the dialog with OK.
    QPushButton* MakeOkButton(const char* name);
    QPushButton* MakeCancelButton(const char* name);

    // For after the layout is set. The size gives way where the controls need more room.
    void SetFixedSize(QSize size);
    void MakeMaximizable();
};

} // namespace kelvor
