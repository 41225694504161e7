// Works real forms on Qt's offscreen platform, as a user would.
#pragma once

#include "tests/support/Files.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gmock/gmock.h>

#include <deque>
#include <functional>

void PrintTo(const QString& text, std::ostream* stream);

namespace kelvor {

template <class Control = QWidget>
Control& Find(const QObject& window, const char* name)
{
    // Dialogs are children too, and use some of the same names.
    for (QWidget* const child : window.findChildren<QWidget*>(name)) {
        if (child->window() == &window || child->isWindow())
            return dynamic_cast<Control&>(*child);
    }
    throw std::runtime_error(std::string("No control is named ") + name);
}

void Activate(QWidget& window);
// Switches to another window and back.
void Reactivate(QWidget& window);
void Click(const QWidget& window, const char* name);
QString TextOf(const QWidget& window, const char* label);
// Picks an item of a drop-down list without giving it the focus, as the mouse wheel can.
void Choose(const QWidget& window, const char* list, int index);
// Tells the control that the mouse has come, and gives the status line's text.
QString HintAt(const QWidget& window, const char* name);

QStringList RowsOf(const QAbstractItemModel& model);
QStringList SelectedRows(const QAbstractItemView& list);
QPoint RowPosition(const QAbstractItemView& list, int row);
void ClickRow(QAbstractItemView& list, int row, Qt::KeyboardModifiers modifiers = {});
// False when the target refuses.
bool DragAndDrop(QWidget& source, QWidget& target, QPoint position = {5, 5});

// Every modal window must be expected, and every expected one must come.
class FormTest : public testing::Test {
protected:
    explicit FormTest(const QString& title);
    ~FormTest() override;

    // A dialog that `work` leaves open is cancelled.
    void ExpectDialog(const QString& caption, std::function<void(QWidget&)> work);
    void ExpectBox(const QString& caption, const QString& text,
                   QMessageBox::StandardButton answer = QMessageBox::Ok);
    // Types the name into a file dialog and presses Enter.
    void ExpectFileDialog(const QString& caption, const QString& name);
    QString PathOf(const std::string& name) const { return QString::fromStdString(Dir / name); }

    TempDir Dir; // also the working directory
    TempDir Home;
    const std::string SettingsPath = Home / "kelvor.ini";

private:
    void AnswerModalWindow();

    std::deque<std::pair<QString, std::function<void(QWidget&)>>> Expected;
    QList<QWidget*> BeingWorked;
    QTimer Poll;
    int PollsInVain = 0;
};

} // namespace kelvor
