/*
 * Checks the desktop controls and message boxes by sending them the events a user would cause.
 * Text typed, composed or pasted into the memo must end up as bytes, one per character, and come
 * back unchanged. The other tests cover painting, selection, hints and dialogs. For a dialog, the
 * test first registers what to do with the box through ExpectDialog and then makes the call that
 * opens it.
 */
#include "platform/desktop/Gauge.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/ListBox.h"
#include "platform/desktop/Memo.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Widgets.h"
#include "tests/support/FormTest.h"

#include <QClipboard>
#include <QMenu>
#include <QTextDocumentFragment>

namespace kelvor {
namespace {

class Controls : public FormTest {
protected:
    Controls() : FormTest("Test") {}
};

TEST_F(Controls, EveryByteSurvivesTheMemoAndTheClipboard)
{
    std::string line;
    for (int byte = 0; byte < 256; ++byte) {
        // Line ends would split the line, and the memo does not take byte 26, as the next test
        // shows.
        if (byte != '\r' && byte != '\n' && byte != 26)
            line += static_cast<char>(byte);
    }
    Memo memo;
    memo.SetLines({line, ""});
    EXPECT_EQ(memo.Lines(), (Strings{line, ""}));

    // Cutting and pasting sends the same bytes through the clipboard, where a lossy conversion
    // would show.
    memo.selectAll();
    memo.cut();
    memo.paste();
    EXPECT_EQ(memo.Lines(), (Strings{line, ""}));
}

TEST_F(Controls, TheMemoTakesOnlyWhatHasAnEightBitForm)
{
    Memo memo;
    QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_unknown, QString("é"), {});
    QTest::sendKeyEvent(QTest::Click, &memo, Qt::Key_unknown, QString("€"), {});
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    QInputMethodEvent composed;
    composed.setCommitString("ő");
    QCoreApplication::sendEvent(&memo, &composed);
    QGuiApplication::clipboard()->setText("😀\r\nä\x1A");
    memo.paste();

    // The euro sign, the composed letter, the emoji and byte 26 have no form here, and each
    // becomes one question mark, even the emoji, which is two units in a QString. Shift+Return
    // must give an ordinary line break.
    EXPECT_EQ(memo.toPlainText(), "é?\n??\nä?");
    EXPECT_EQ(memo.Lines(), (Strings{"\xE9?", "??", "\xE4?"}));
}

TEST_F(Controls, OnlyChangesOfItsTextModifyTheMemo)
{
    Memo memo;
    memo.SetLines({"first"});
    memo.ReplaceSelection("typed ");
    // Setting new lines does not take back the modified state that the typed text caused.
    memo.SetLines({"second"});
    EXPECT_TRUE(memo.Modified());

    memo.ClearModified();
    // SetLines left nothing to undo, so the text stays "second" and the memo unmodified. Neither
    // do a new font or a cursor key count as changes.
    memo.undo();
    memo.setFont(FixedFont("Courier New", 20));
    QTest::keyClick(&memo, Qt::Key_End);
    EXPECT_FALSE(memo.Modified());
    EXPECT_EQ(memo.Lines(), Strings{"second"});
}

TEST_F(Controls, TheMemosMenuNamesNoReservedKey)
{
    Memo memo;
    memo.ReserveCtrlKeys({Qt::Key_A});
    QContextMenuEvent request(QContextMenuEvent::Mouse, {}, {});
    QCoreApplication::sendEvent(memo.viewport(), &request);

    QStringList items;
    for (const QAction* const item : memo.findChild<QMenu*>()->actions())
        items.append(item->text());
    // Ctrl+A is reserved, so "Select All" appears without a shortcut, while "Copy" keeps its own.
    EXPECT_THAT(items, testing::IsSupersetOf({"Select All", "&Copy\tCtrl+C"}));
}

TEST_F(Controls, TheGaugeCatchesUpWithStepsTooQuickToPaint)
{
    Gauge gauge;
    gauge.SetMaxValue(21);
    for (int step = 0; step <= 10; ++step)
        gauge.SetProgress(step);
    // The steps follow each other with no event loop in between. KeepPainting must bring the gauge
    // to the last one at once; the later single step may wait for the event loop.
    gauge.KeepPainting();
    EXPECT_EQ(gauge.value(), 10);

    gauge.SetProgress(11);
    EXPECT_TRUE(QTest::qWaitFor([&] { return gauge.value() == 11; }));
}

TEST_F(Controls, TheRightButtonLeavesTheSelectionAlone)
{
    ListBox list(ListBox::ExtendedSelection);
    list.SetItems({"a", "b", "c", "d"});
    // In this selection mode a click on the unselected "b" would normally select it and drop the
    // others.
    list.SetSelection({true, false, true, true});
    QTest::mouseClick(list.viewport(), Qt::RightButton, {}, RowPosition(list, 1));
    EXPECT_EQ(list.SelectedItems(), (Strings{"a", "c", "d"}));
}

TEST_F(Controls, HintsAreSplitAndInherited)
{
    QWidget window;
    auto* const bar = Named<QWidget>("Bar", &window);
    auto* const button = Named<QWidget>("Button", bar);
    Named<QWidget>("Plain", bar);
    Named<StatusLine>("SP_Text")->setParent(&window);
    SetHint(bar, "Whole");
    // The part before the first bar is the tool tip and the rest, further bars included, the
    // status text. The tag must be shown as typed, not taken as markup.
    SetHint(button, "<b>A|Long | text");

    EXPECT_EQ(HintAt(window, "Plain"), "Whole");
    EXPECT_EQ(HintAt(window, "Button"), "Long | text");
    EXPECT_EQ(QTextDocumentFragment::fromHtml(button->toolTip()).toPlainText(), "<b>A");
    QEvent leave(QEvent::Leave);
    // When the pointer leaves the button it is still over the bar, so the bar's hint returns.
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_EQ(TextOf(window, "SP_Text"), "Whole");
}

TEST_F(Controls, ALongMessageKeepsItsButtonsOnTheScreen)
{
    const QString text = QString("<b>failed\n").repeated(500);
    ExpectDialog("Test Error", [&](QWidget& window) {
        const auto& box = dynamic_cast<QMessageBox&>(window);
        // The 500 lines cannot fit, so the full text has to be found in the details instead.
        EXPECT_LT(box.height(), 600);
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.detailedText(), text);
    });
    ShowError(nullptr, text);
}

TEST_F(Controls, EscapeAndTheCloseButtonNeverMeanYes)
{
    const std::function<void(QWidget&)> refusals[] = {
        [](QWidget& box) { QTest::keyClick(&box, Qt::Key_Escape); },
        [](QWidget& box) { box.close(); }};
    // Both ways of dismissing the box are tried with a short question and with one of 22 lines.
    // Where there is a Cancel button, they must mean Cancel and not No.
    for (const QString& question : {QString("Short"), QString("Long\n").repeated(22)}) {
        for (const auto& refuse : refusals) {
            ExpectDialog("Test", refuse);
            EXPECT_FALSE(AskYesNo(nullptr, question));
            ExpectDialog("Test", refuse);
            EXPECT_EQ(AskYesNoCancel(nullptr, question), QMessageBox::Cancel);
        }
    }
}

} // namespace
} // namespace kelvor
