/*
 * Operates forms through their named controls and answers the modal windows they open. A test
 * first queues the windows it expects and then acts; while the action waits in a dialog, a timer
 * finds that dialog and runs the queued work on it. Expectations still queued at the end fail the
 * test. The main function sets up the environment that the application object is created in.
 */
#include "tests/support/FormTest.h"

#include "platform/desktop/Application.h"
#include "platform/desktop/DragDrop.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>

#include <filesystem>

// It must stay in the global namespace, that of QString, where GoogleTest looks it up.
void PrintTo(const QString& text, std::ostream* stream)
{
    *stream << '"' << text.toStdString() << '"';
}

namespace kelvor {

void Activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    // A failed assertion leaves only this function; the caller goes on.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QCoreApplication::processEvents();
}

void Reactivate(QWidget& window)
{
    // This window must live until the other is active again, or closing it would already move the
    // focus.
    QWidget elsewhere;
    Activate(elsewhere);
    Activate(window);
}

void Click(const QWidget& window, const char* name)
{
    auto& button = Find<QAbstractButton>(window, name);
    // click() does nothing on a disabled button, so without this check the test would fail later
    // and less clearly.
    EXPECT_TRUE(button.isEnabled()) << name;
    button.click();
}

QString TextOf(const QWidget& window, const char* label)
{
    return Find<QLabel>(window, label).text();
}

void Choose(const QWidget& window, const char* list, int index)
{
    auto& box = Find<QComboBox>(window, list);
    box.setCurrentIndex(index);
    // Qt sends this signal only for a user's choice, not for setCurrentIndex().
    emit box.activated(index);
}

QString HintAt(const QWidget& window, const char* name)
{
    QEnterEvent enter({}, {}, {});
    QCoreApplication::sendEvent(&Find(window, name), &enter);
    return TextOf(window, "SP_Text");
}

QStringList RowsOf(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(model.index(row, 0).data().toString());
    return rows;
}

QStringList SelectedRows(const QAbstractItemView& list)
{
    QStringList rows;
    for (int row = 0; row < list.model()->rowCount(); ++row) {
        if (list.selectionModel()->isRowSelected(row))
            rows.append(list.model()->index(row, 0).data().toString());
    }
    return rows;
}

// The position is relative to the viewport, so mouse events must go there and not to the list
// itself.
QPoint RowPosition(const QAbstractItemView& list, int row)
{
    return list.visualRect(list.model()->index(row, 0)).center();
}

void ClickRow(QAbstractItemView& list, int row, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, RowPosition(list, row));
}

// Both events go straight to the target, without a real drag. A target that accepts leaves its
// work in DropAction, which runs here once the drop event has been handled.
bool DragAndDrop(QWidget& source, QWidget& target, QPoint position)
{
    const ControlDrag drag(&source);
    QDragEnterEvent enter(position, Qt::CopyAction, &drag, Qt::LeftButton, {});
    QDropEvent drop(position, Qt::CopyAction, &drag, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&target, &enter);
    QCoreApplication::sendEvent(&target, &drop);
    if (drag.DropAction)
        drag.DropAction();
    return drag.DropAction != nullptr;
}

FormTest::FormTest(const QString& title)
{
    QCoreApplication::setApplicationName(title);
    std::filesystem::current_path(Dir.Path());
    // Through the queue, because a timer doesn't fire again while its own handler waits in a
    // dialog.
    QObject::connect(
        &Poll, &QTimer::timeout, &Poll, [this] { AnswerModalWindow(); }, Qt::QueuedConnection);
    Poll.start(2);
}

FormTest::~FormTest()
{
    for (const auto& missing : Expected)
        ADD_FAILURE() << "This window never came: " << missing.first.toStdString();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // Members are destroyed after this body, so the process has left Dir before it is deleted.
    std::filesystem::current_path("/");
}

void FormTest::ExpectDialog(const QString& caption, std::function<void(QWidget&)> work)
{
    // Windows are matched from the front, so they must be announced in the order in which they
    // will open.
    Expected.emplace_back(caption, std::move(work));
}

void FormTest::ExpectBox(const QString& caption, const QString& text,
                         QMessageBox::StandardButton answer)
{
    ExpectDialog(caption, [=](QWidget& window) {
        // A window of another kind makes this cast throw.
        auto& box = dynamic_cast<QMessageBox&>(window);
        EXPECT_EQ(box.text(), text);
        box.button(answer)->click();
    });
}

void FormTest::ExpectFileDialog(const QString& caption, const QString& name)
{
    ExpectDialog(caption, [=](QWidget& dialog) {
        Activate(dialog);
        auto& edit = Find<QLineEdit>(dialog, "fileNameEdit");
        edit.setText(name);
        QTest::keyClick(&edit, Qt::Key_Return);
    });
}

// Calls can nest: the work on one window may open another, whose event loop lets the timer call
// this again. BeingWorked is the stack of windows in hand, and keeps an outer one from being
// answered twice.
void FormTest::AnswerModalWindow()
{
    // The work may delete the window, and then this pointer turns null.
    const QPointer<QWidget> window = QApplication::activeModalWidget();
    if (!window || BeingWorked.contains(window))
        return;
    // The expected window may be one that this window is about to open.
    const bool isExpected = !Expected.empty() && Expected.front().first == window->windowTitle();
    // At 2 ms a poll, a window with the wrong title has about two seconds to make way for the
    // expected one before it counts as a failure.
    if (!isExpected && ++PollsInVain < 1000)
        return;
    PollsInVain = 0;

    BeingWorked.append(window);
    if (!isExpected) {
        ADD_FAILURE() << "Unexpected window: " << window->windowTitle().toStdString() << ": "
                      << window->property("text").toString().toStdString();
    } else {
        const auto work = Expected.front().second;
        // The entry goes before the work starts, so a window opened by that work is compared with
        // the next entry.
        Expected.pop_front();
        work(*window);
    }
    // Left open, the dialog would block the test in its event loop for good.
    if (window && window->isVisible())
        qobject_cast<QDialog*>(window)->reject();
    // Nested calls have removed their own windows by now, so the last one is this call's, even if
    // it has been deleted.
    BeingWorked.removeLast();
}

} // namespace kelvor

int main(int argc, char** argv)
{
    // Declared before the application and therefore deleted after it. The variables must also be
    // set first, since Qt picks its platform when the application is created.
    const kelvor::TempDir home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        setenv(variable, home.Path().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("LC_ALL", "C.UTF-8", 1);

    testing::InitGoogleMock(&argc, argv);
    kelvor::Application application("Test");
    return RUN_ALL_TESTS();
}
