/*
 * Carries a suite program from start to close around one settings file. The constructor prepares
 * the icon, the About box and a key filter for the whole application; LoadSuiteSettings then
 * restores the window, and closing saves its placement again. Commands from buttons and keys meet
 * in the same private handlers, and work that may fail on the way runs inside Guarded.
 */
#include "suite/SuiteWindow.h"

#include "platform/desktop/Cursor.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Widgets.h"

#include <QKeyEvent>

namespace kelvor {

TSuiteWindow::TSuiteWindow(const SuiteMember& member, const std::string& settingsPath)
    : IniFile(settingsPath), Member(member)
{
    // This comes first because the About box copies the window's icon while it is built.
    QGuiApplication::setWindowIcon(Icon(Member.Icon));
    AboutBox = new TAboutBox(this, Member.Title);
    QCoreApplication::instance()->installEventFilter(this);
}

void TSuiteWindow::LoadSuiteSettings()
{
    const Hourglass hourglass;
    // The placement comes before the guarded write, whose failure may bring up a message box.
    RestorePlacement(IniFile, Member.PlacementLabel, *this);
    Guarded(this, [this] { WriteVersionEntry(IniFile, Member.ComponentKey); });
    Tools = ReadToolSettings(IniFile);
}

QToolButton* TSuiteWindow::MakeExitButton(const QString& hint)
{
    QToolButton* const button = MakeSpeedButton("SpeedButtonExit", "exit", hint);
    OnClick(button, this, &TSuiteWindow::SpeedButtonExitClick);
    return button;
}

QToolButton* TSuiteWindow::MakeHelpButton(const QString& hint)
{
    QToolButton* const button = MakeSpeedButton("SpeedButtonHelp", "help", hint);
    OnClick(button, this, &TSuiteWindow::SpeedButtonHelpClick);
    return button;
}

QToolButton* TSuiteWindow::MakeAboutButton()
{
    QToolButton* const button =
        MakeSpeedButton("SpeedButtonAbout", "about", "About...|Show the About dialog box");
    OnClick(button, this, &TSuiteWindow::SpeedButtonAboutClick);
    return button;
}

bool TSuiteWindow::FormKeyUp(int key)
{
    if (key != Qt::Key_F1)
        return false;
    SpeedButtonHelpClick();
    return true;
}

void TSuiteWindow::FormClose()
{
    // A later call for help would make a new viewer, since SpeedButtonHelpClick tests this
    // pointer.
    Help.reset();
    SavePlacement(IniFile, Member.PlacementLabel, *this);
}

bool TSuiteWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sits on the application and sees events of all its objects, so those outside this
    // window, such as a dialog's, are let through.
    if (event->type() != QEvent::KeyRelease || !IsInWindow(watched, this))
        return false;
    const auto* const release = static_cast<QKeyEvent*>(event);
    const auto shiftKeys = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    // A key held down sends repeated releases on some systems; without this test one long press
    // could run a command many times.
    if (release->isAutoRepeat() || (release->modifiers() & shiftKeys))
        return false;

    bool used = true; // also when its command fails
    Guarded(this, [&] { used = FormKeyUp(release->key()); });
    return used;
}

void TSuiteWindow::closeEvent(QCloseEvent* event)
{
    // The event starts out refused, so an exception in FormCloseQuery keeps the window open. It is
    // accepted before FormClose, so a failure to save the placement doesn't stop the closing.
    event->ignore();
    Guarded(this, [&] {
        if (FormCloseQuery()) {
            event->accept();
            FormClose();
        }
    });
}

void TSuiteWindow::SpeedButtonExitClick()
{
    close();
}

void TSuiteWindow::SpeedButtonHelpClick()
{
    if (!Help)
        Help = std::make_unique<HelpViewer>(Member.HelpFile);
    Help->ShowTopic(Member.HelpTopic);
}

void TSuiteWindow::SpeedButtonAboutClick()
{
    AboutBox->ShowModal();
}

} // namespace kelvor
