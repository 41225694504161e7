#include "platform/desktop/FindDialog.h"

#include "platform/desktop/Widgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLineEdit>

namespace kelvor {

FindDialog::FindDialog(QWidget* owner, Purpose purpose) : QDialog(owner)
{
    setWindowTitle(purpose == Find ? "Find" : "Replace");

    auto* const findText = Named<QLineEdit>("FindText");
    findText->setMinimumWidth(200);
    auto* const fields = new QFormLayout;
    fields->addRow("Fi&nd what:", findText);
    QBoxLayout* const buttons = Column({Named<QPushButton>("FindNext", "&Find Next")});
    if (purpose == Replace) {
        fields->addRow("Re&place with:", Named<QLineEdit>("ReplaceText"));
        buttons->addWidget(Named<QPushButton>("ReplaceOne", "&Replace"));
        buttons->addWidget(Named<QPushButton>("ReplaceAll", "Replace &All"));
    }
    fields->addRow(Named<QCheckBox>("WholeWord", "Match &whole word only"));
    fields->addRow(Named<QCheckBox>("MatchCase", "Match &case"));

    auto* const cancel = Named<QPushButton>("Cancel", "Cancel");
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    buttons->addStretch();

    setLayout(Row({fields, buttons}, 10, 10));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void FindDialog::Execute()
{
    show();
    raise();
    activateWindow();
}

} // namespace kelvor
