/*
 * Shows modal message boxes and keeps a window from starting a command inside another. The public
 * box functions choose caption, icon and buttons, and `RunBox` derives the default and escape
 * buttons from these. `RunCommand` marks the window with a property while a command runs, and
 * `Guarded` shows a failure as an error box.
 */
#include "platform/desktop/Messages.h"

#include "platform/desktop/Cursor.h"

namespace kelvor {
namespace {

// A longer text would push the buttons off the screen.
constexpr int MaxVisibleLines = 20;

QMessageBox::StandardButton RunBox(QWidget* parent, const QString& text, const QString& caption,
                                   QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, caption, text, buttons, parent);
    // Left to itself, Qt might take a text with "<" and ">" for rich text.
    box.setTextFormat(Qt::PlainText);
    // Without Yes among the buttons, the box is taken for a notice, which needs an Ok button.
    const bool isQuestion = buttons.testFlag(QMessageBox::Yes);
    const auto refusal =
        buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    box.setDefaultButton(isQuestion ? QMessageBox::Yes : QMessageBox::Ok);
    box.setEscapeButton(isQuestion ? refusal : QMessageBox::Ok); // also for the close button
    // 19 breaks make 20 lines, which still fit. From 20 breaks on, the first 20 lines and "..."
    // are shown, with the whole text under the details.
    if (text.count('\n') >= MaxVisibleLines) {
        box.setText(text.section('\n', 0, MaxVisibleLines - 1) + "\n...");
        box.setDetailedText(text);
    }
    return static_cast<QMessageBox::StandardButton>(RunModal(box));
}

} // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                 QMessageBox::Icon icon)
{
    RunBox(parent, text, caption, icon, QMessageBox::Ok);
}

void ShowError(QWidget* parent, const QString& text)
{
    ShowMessage(parent, text, QCoreApplication::applicationName() + " Error", QMessageBox::Warning);
}

void ShowWarning(QWidget* parent, const QString& text)
{
    ShowMessage(parent, text, QCoreApplication::applicationName() + " Warning",
                QMessageBox::Warning);
}

bool AskYesNo(QWidget* parent, const QString& question)
{
    return RunBox(parent, question, QCoreApplication::applicationName(), QMessageBox::Question,
                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

QMessageBox::StandardButton AskYesNoCancel(QWidget* parent, const QString& question)
{
    return RunBox(parent, question, QCoreApplication::applicationName(), QMessageBox::Question,
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
}

void RunCommand(QWidget* window, const std::function<void()>& command)
{
    constexpr const char* running = "CommandRunning";
    if (window->property(running).toBool())
        return;
    window->setProperty(running, true);
    Guarded(window, command);
    // Reached after a failed command too, since `Guarded` catches standard exceptions. The window
    // must still exist when the command returns.
    window->setProperty(running, false);
}

} // namespace kelvor
