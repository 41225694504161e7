/*
 * Builds the whole About dialog in its constructor: a raised panel with the icon, the names and
 * two credits, and an OK button below it. Two helpers make the icon and the credit labels, and the
 * owner only has to show the finished dialog. The owner must not be null, because its icon is read
 * during construction.
 */
#include "suite/AboutBox.h"

#include "platform/desktop/Hints.h"
#include "platform/desktop/Widgets.h"
#include "suite/SuiteSettings.h"

namespace kelvor {
namespace {

QLabel* MakeProgramIcon(const QIcon& icon)
{
    // The label is fixed to the size asked of the icon, so the layout can't stretch it.
    constexpr int side = 33;
    auto* const picture = Named<QLabel>("ProgramIcon");
    picture->setPixmap(icon.pixmap(side));
    picture->setFixedSize(side, side);
    return picture;
}

QLabel* MakeCredit(const char* name, int height, const QString& text)
{
    auto* const credit = Named<Panel>(name, 0);
    credit->setText(text);
    // Only a minimum, so a credit can still grow when its text needs more height.
    credit->setMinimumHeight(height);
    return credit;
}

} // namespace

TAboutBox::TAboutBox(QWidget* owner, const QString& programTitle)
    : Dialog(owner, "AboutBox", "About KELVOR " + programTitle)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(SmallFont(QFont::Bold));

    auto* const comments = Named<QLabel>("Comments");
    comments->setWordWrap(true);
    QBoxLayout* const names = Column({Named<QLabel>("ProductName", "VOSTRA for Windows"),
                                      Named<QLabel>("ComponentName", programTitle + " component"),
                                      Named<QLabel>("Version", SuiteVersion), comments},
                                     3);
    // The icon is taken once, here, so it has to be set before the box is made. A window without
    // an icon of its own returns the application's, which is what TSuiteWindow relies on.
    QBoxLayout* const icon = Column({MakeProgramIcon(owner->windowIcon()), LayoutPart::Spring()});

    QLabel* const suiteCredit = MakeCredit("Panel3", 41, "KELVOR, by the KELVOR developers");
    SetHint(suiteCredit, "developers@kelvor.example");
    QLabel* const gameCredit = MakeCredit("Panel2", 39, "DARK FORCES belongs to its publisher");

    auto* const panel = Named<QFrame>("Panel1");
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLayout(Column({{Row({icon, {names, 1}}, 14, 6), 1}, suiteCredit, gameCredit}, 1, 1));

    QPushButton* const ok = MakeOkButton("OKButton");
    setLayout(Column({{panel, 1}, Centred(ok)}, 6, 8));
    SetFixedSize({298, 213});
    // Qt remembers this choice until the dialog is shown, so the keyboard acts on OK at once.
    ok->setFocus();
}

} // namespace kelvor
