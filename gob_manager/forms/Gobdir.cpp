/*
 * Fills a modal window with an archive's directory lines, size and time stamp, and copies the
 * lines to the clipboard on request. Execute stores the path and loads the details before the
 * window is shown. After that, each activation queues a call of FormActivate, which reads the
 * archive again. FailureReported is shared by these steps, so that a lasting failure gives one
 * message until a read succeeds.
 */
#include "gob_manager/forms/Gobdir.h"

#include "gob_manager/forms/ClockPanel.h"
#include "gob_manager/forms/GobMessages.h"
#include "platform/desktop/Cursor.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Widgets.h"
#include "platform/host/DateTime.h"
#include "platform/host/DosText.h"
#include "platform/host/FileSystem.h"

#include <QClipboard>
#include <QTimer>

namespace kelvor {
namespace {

Panel* MakePanel(const char* name, int width, Qt::Alignment alignment, const QString& hint)
{
    auto* const panel = Named<Panel>(name, width, alignment);
    panel->setMinimumHeight(22);
    SetHint(panel, hint);
    return panel;
}

Panel* MakeColumnHeader(const char* name, const QString& caption, int width,
                        Qt::Alignment alignment, const QString& hint)
{
    Panel* const header = MakePanel(name, width, alignment, hint);
    header->setFrameShadow(QFrame::Raised);
    header->setText(caption);
    return header;
}

// The headers ask for 105 + 96 + 96 = 297 of the 334 pixels that the window opens with, and the
// spring takes what is left.
QLayout* MakeColumnHeaders()
{
    return Row(
        {MakeColumnHeader("HeaderName", " Name", 105, Qt::AlignLeft, "Name of the GOB resource"),
         MakeColumnHeader("HeaderIndex", "Index  ", 96, Qt::AlignRight,
                          "Index of the GOB resource in the GOB file"),
         MakeColumnHeader("HeaderLength", "Length  ", 96, Qt::AlignRight,
                          "Length of the GOB resource"),
         LayoutPart::Spring()},
        0);
}

QWidget* MakeDetailsStatusBar()
{
    auto* const statusLine = Named<StatusLine>("SP_Text");
    SetHint(statusLine, "Status Bar | Shows status or context sensitive help");
    return MakeStatusBar(
        "SP_Main",
        {{statusLine, 1}, Named<ClockPanel>("SP_Time", "Time | Shows the Current Time")});
}

} // namespace

TGOBDIRWindow::TGOBDIRWindow(QWidget* owner)
    : Dialog(owner, "GOBDIRWindow", "GOB Directory details"),
      PanelGOBName(MakePanel("PanelGOBName", 1, Qt::AlignHCenter, "Name of the detailed GOB file")),
      PanelSize(MakePanel("PanelSize", 105, Qt::AlignHCenter, "Size of the detailed GOB file")),
      PanelDate(MakePanel("PanelDate", 1, Qt::AlignHCenter, "Timestamp of the detailed GOB file")),
      GOBDIRContents(Named<Memo>("GOBDIRContents"))
{
    QToolButton* const exit =
        MakeSpeedButton("SpeedButtonExit", "exit", "Exit | Exit GOB Directory details");
    QToolButton* const copy =
        MakeSpeedButton("SpeedButton1", "copy", "Copy | Copy GOB Directory to Clipboard");
    OnClick(exit, this, &TGOBDIRWindow::SpeedButtonExitClick);
    OnClick(copy, this, &TGOBDIRWindow::SpeedButton1Click);

    for (Panel* const panel : {PanelGOBName, PanelSize, PanelDate})
        panel->setFont(SmallFont());
    GOBDIRContents->setFrameShape(QFrame::NoFrame);
    GOBDIRContents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    GOBDIRContents->setFont(FixedFont("Courier New", 13, QFont::Bold));

    setLayout(
        Column({MakeToolBar("SpeedBar", {exit, LayoutPart::Gap(8), copy, LayoutPart::Spring()}),
                PanelGOBName,
                Row({PanelSize, {PanelDate, 1}}, 0),
                MakeColumnHeaders(),
                {GOBDIRContents, 1},
                MakeDetailsStatusBar()},
               0));
    MakeMaximizable();
    resize(334, 450);
}

void TGOBDIRWindow::Execute(const std::string& archivePath)
{
    ArchivePath = archivePath;
    // Each opening may report its failure, even if the one before ended with a failure already
    // reported.
    FailureReported = false;
    // This first read shows no message itself. The queued FormActivate runs once the window is up,
    // reads again and reports.
    if (ShowDetails() != GobResult::Ok)
        ActivateSoon(); // for the message: not every window manager activates a new window
    // Comes after ShowDetails has set both texts, so that the size hints can take them into
    // account.
    setMinimumWidth(PanelSize->sizeHint().width() + PanelDate->sizeHint().width());
    ShowModal();
}

void TGOBDIRWindow::changeEvent(QEvent* event)
{
    // Qt sends this event when the window loses the activation too, and only gaining it should
    // lead to a new read.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        ActivateSoon();
    Dialog::changeEvent(event);
}

void TGOBDIRWindow::FormActivate()
{
    const GobResult result = ShowDetails();
    // The exchange stores the new state and tests the old one. With a missing file, the first call
    // finds false, stores true and reports; the activation after the message finds true and stays
    // silent. A good read stores false, so a later failure is reported again.
    if (!std::exchange(FailureReported, result != GobResult::Ok))
        ReportGobResult(this, result);
}

void TGOBDIRWindow::SpeedButtonExitClick()
{
    close();
}

void TGOBDIRWindow::SpeedButton1Click()
{
    std::string text;
    for (const std::string& line : GOBDIRContents->Lines())
        AppendDosLine(text, line);
    // An empty text leaves what the clipboard already holds.
    if (!text.empty())
        QGuiApplication::clipboard()->setText(FromBytes(text));
    // Also drops any selection in the text and scrolls back to the top.
    GOBDIRContents->moveCursor(QTextCursor::Start);
}

GobResult TGOBDIRWindow::ShowDetails()
{
    const Hourglass hourglass;
    std::vector<std::string> lines;
    const GobResult result = ListGobDirectory(ArchivePath, lines);
    // The vector is new on each call, so the lines of an earlier read go even when this one fails.
    GOBDIRContents->SetLines(lines);

    PanelGOBName->setText(FromSystem(ArchivePath));
    // Cleared first, so that after a failure no old size or time stands below the new name.
    PanelSize->clear();
    PanelDate->clear();
    // The status can be missing even after a good read, as when the file vanishes in between. Both
    // panels then stay empty.
    if (const auto status = StatusOf(ArchivePath); status && result == GobResult::Ok) {
        const std::time_t modified = status->ModificationTime();
        PanelSize->setText(QString("Size:%1 bytes").arg(status->Size()));
        PanelDate->setText(
            FromSystem("Timestamp: " + ShortDateText(modified) + "  " + LongTimeText(modified)));
    }
    return result;
}

// A message box must not open while Qt is still in the middle of an activation.
void TGOBDIRWindow::ActivateSoon()
{
    // A delay of 0 runs the call from the event loop, after the current event. The window may be
    // closed by then, hence the test; if it has been destroyed, Qt drops the call because `this`
    // is the context.
    QTimer::singleShot(0, this, [this] {
        if (isVisible())
            Guarded(this, [this] { FormActivate(); });
    });
}

} // namespace kelvor
