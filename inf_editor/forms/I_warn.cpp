/*
 * Shows a line of text and its replacement in a modal window that has an OK button and no other
 * choice. The constructor builds the fixed layout once, and Execute fills the two display fields
 * on each call before showing it. The fields are disabled so that they can't be edited, with their
 * palette changed to keep the text legible.
 */
#include "inf_editor/forms/I_warn.h"

#include "platform/desktop/Text.h"
#include "platform/desktop/Widgets.h"

#include <QLabel>

namespace kelvor {
namespace {

QLineEdit* MakeDisplay(const char* name)
{
    auto* const edit = Named<QLineEdit>(name);
    edit->setFont(FixedFont("Terminal", 12));
    edit->setMinimumWidth(417);
    edit->setEnabled(false);
    // Disabled, but there to be read.
    QPalette colours = edit->palette();
    // Setting the role without naming a colour group changes every group, so the disabled state
    // takes the active text colour.
    colours.setColor(QPalette::Text, colours.color(QPalette::Active, QPalette::Text));
    edit->setPalette(colours);
    return edit;
}

QLabel* MakeRedLabel(const QString& text)
{
    auto* const label = new QLabel(text);
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(colours);
    return label;
}

void Display(QLineEdit* edit, const std::string& line)
{
    edit->setText(FromBytes(line));
    // setText leaves the cursor at the end, which would scroll a long line so that its beginning
    // is out of sight.
    edit->setCursorPosition(0);
}

} // namespace

TINFWarning::TINFWarning(QWidget* owner)
    : Dialog(owner, "INFWarning", "INF Editor Warning"), EDDubious(MakeDisplay("EDDubious")),
      EDReplaced(MakeDisplay("EDReplaced"))
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(SmallFont(QFont::Bold));

    QLabel* const mark = MakeRedLabel("!");
    mark->setFont(SansFont("MS Sans Serif", 36, QFont::Bold));
    mark->setAlignment(Qt::AlignTop);
    auto* const bevel = Named<QFrame>("Bevel1");
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setLayout(Row({mark, Column({new QLabel("Dubious construction :"), EDDubious,
                                        new QLabel("Replaced by :"), EDReplaced})},
                         8, 8));

    QLabel* const advice = MakeRedLabel("Verify this construction before Saving !");
    advice->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    advice->setAlignment(Qt::AlignCenter);
    advice->setMargin(6);

    QPushButton* const ok = MakeOkButton("OKBtn");
    setLayout(Column({{bevel, 1}, advice, Centred(ok)}, 8, 8));
    SetFixedSize({478, 214});
    ok->setFocus();
}

void TINFWarning::Execute(const std::string& dubious, const std::string& replacement)
{
    Display(EDDubious, dubious);
    Display(EDReplaced, replacement);
    // The result of the dialog is ignored, since the user has nothing to decide here.
    ShowModal();
}

} // namespace kelvor
