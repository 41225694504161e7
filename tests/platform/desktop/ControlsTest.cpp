#include "platform/desktop/Hints.h"
#include "platform/desktop/ListBox.h"
#include "platform/desktop/Memo.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Widgets.h"
#include "tests/support/FormTest.h"

#include <QClipboard>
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
        if (byte != '\r' && byte != '\n' && byte != 26)
            line += static_cast<char>(byte);
    }
    Memo memo;
    memo.SetLines({line, ""});
    EXPECT_EQ(memo.Lines(), (Strings{line, ""}));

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

    EXPECT_EQ(memo.toPlainText(), "é?\n??\nä?");
    EXPECT_EQ(memo.Lines(), (Strings{"\xE9?", "??", "\xE4?"}));
}

TEST_F(Controls, OnlyChangesOfItsTextModifyTheMemo)
{
    Memo memo;
    memo.SetLines({"first"});
    memo.ReplaceSelection("typed ");
    memo.SetLines({"second"});
    EXPECT_TRUE(memo.Modified());

    memo.ClearModified();
    memo.undo();
    memo.setFont(FixedFont("Courier New", 20));
    QTest::keyClick(&memo, Qt::Key_End);
    EXPECT_FALSE(memo.Modified());
    EXPECT_EQ(memo.Lines(), Strings{"second"});
}

TEST_F(Controls, TheRightButtonLeavesTheSelectionAlone)
{
    ListBox list(ListBox::ExtendedSelection);
    list.SetItems({"a", "b", "c", "d"});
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
    SetHint(button, "<b>A|Long | text");

    EXPECT_EQ(HintAt(window, "Plain"), "Whole");
    EXPECT_EQ(HintAt(window, "Button"), "Long | text");
    EXPECT_EQ(QTextDocumentFragment::fromHtml(button->toolTip()).toPlainText(), "<b>A");
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    EXPECT_EQ(TextOf(window, "SP_Text"), "Whole");
}

TEST_F(Controls, ALongMessageKeepsItsButtonsOnTheScreen)
{
    const QString text = QString("<b>failed\n").repeated(500);
    ExpectDialog("Test Error", [&](QWidget& window) {
        const auto& box = dynamic_cast<QMessageBox&>(window);
        EXPECT_LT(box.height(), 600);
        EXPECT_EQ(box.textFormat(), Qt::PlainText);
        EXPECT_EQ(box.detailedText(), text);
    });
    ShowError(nullptr, text);
}

} // namespace
} // namespace kelvor
