#include "platform/desktop/Dialog.h"

#include "platform/desktop/Cursor.h"
#include "platform/desktop/Widgets.h"

#include <QScreen>

namespace kelvor {
namespace {

QPushButton* MakeButton(const char* name, const QString& icon, const QString& caption)
{
    auto* const button = Named<QPushButton>(name, Icon(icon), caption);
    button->setMinimumSize(QSize(77, 27).expandedTo(button->sizeHint()));
    return button;
}

} // namespace

Dialog::Dialog(QWidget* owner, const char* name, const QString& caption) : QDialog(owner)
{
    setObjectName(name);
    setWindowTitle(caption);
}

bool Dialog::ShowModal()
{
    move(parentWidget()->screen()->availableGeometry().center() - rect().center());
    return RunModal(*this) == Accepted;
}

QPushButton* Dialog::MakeOkButton(const char* name)
{
    QPushButton* const button = MakeButton(name, "ok", "OK");
    button->setParent(this);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::accept);
    return button;
}

QPushButton* Dialog::MakeCancelButton(const char* name)
{
    QPushButton* const button = MakeButton(name, "cancel", "Cancel");
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

void Dialog::SetFixedSize(QSize size)
{
    // A title bar with the system menu and the close button alone.
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint);
    setFixedSize(size.expandedTo(minimumSizeHint()));
}

void Dialog::MakeMaximizable()
{
    // Window managers offer no maximise button to a window of the dialog type.
    setWindowFlags(Qt::Window | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
}

} // namespace kelvor
