/*
 * Runs the script editor's window through its controls and checks the script file, the lists and
 * the dialogs. Opening a script splits it into a header and items; CBItems chooses the entry that
 * MemoItem shows, and edited text goes back to its entry when the focus moves to another control
 * of the window, another entry is chosen or the script is saved. Sector names from a .LEV file of
 * the same base name pass through a .$sf file beside the script to CBSecList and the SpeedWriter.
 * Boxes and dialogs are announced before the action that opens them.
 */
#include "inf_editor/forms/Infedit.h"

#include "tests/support/FormTest.h"

#include <QFontDialog>

#include <filesystem>

namespace kelvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const QString Title = "INF Editor";
const QString Error = "INF Editor Error";
const QString Warning = "INF Editor Warning";
const QString NoSectorList = "Cannot find Sector list file or .LEV .";
const QString QuitQuestion = "File has changed. Do you want to save it before quitting ?";
const QString OpenQuestion = "File has changed. Do you want to save it before opening another ?";
// Items are listed in the editor's own spacing, with two blanks before name, while the script
// below has one.
const QString ItemA = "item: sector  name: a";
const QString ItemB = "item: sector  name: b";

class InfWindow : public FormTest {
protected:
    InfWindow() : FormTest(Title)
    {
        Dir.Write("BASE.INF", Script);
        // The level differs from the script's name in case, so it has to be found without regard
        // to case.
        Dir.Write("Base.Lev", "NAME lift\nNAME Door");
    }

    void Start(const Strings& arguments = {"BASE.INF"})
    {
        Window = std::make_unique<TINFWindow>(SettingsPath);
        Window->OpenCommandLineFile(arguments);
        Activate(*Window);
    }

    // Entry 0 is the header and 1 and 2 are the items a and b. The caret goes to the end, so typed
    // text lands behind the last line.
    void StartEditing(int entry)
    {
        Start();
        Choose(*Window, "CBItems", entry);
        Text().setFocus();
        Text().moveCursor(QTextCursor::End);
    }

    Memo& Text() { return Find<Memo>(*Window, "MemoItem"); }
    QComboBox& Items() { return Find<QComboBox>(*Window, "CBItems"); }
    QStringList ItemRows() { return RowsOf(*Items().model()); }

    // Ctrl stays down until the key is up again.
    void CtrlKey(Qt::Key key, Qt::KeyboardModifiers more = {})
    {
        QTest::keyClick(&Text(), key, Qt::ControlModifier | more);
    }

    void Recalc(int choice, int steps = 0)
    {
        // This only prepares the dialog; the click on SpeedButtonRecalc has to follow. The lambda
        // runs after Recalc has returned and therefore copies its arguments.
        ExpectDialog("ITEMS (number of items:)", [=](QWidget& dialog) {
            auto& group = Find<RadioGroup>(dialog, "RG_NumITEMS");
            auto& number = Find<QSpinBox>(dialog, "SENumITEMS");
            EXPECT_EQ(group.ItemIndex(), 0);
            group.SetItemIndex(choice);
            // Coming back to the dialog must not reset the choice just made. The number can be
            // edited with choice 2 alone.
            Reactivate(dialog);
            EXPECT_EQ(number.isEnabled(), choice == 2);
            number.stepBy(steps);
            Click(dialog, "OKBtn");
        });
    }

    // The header claims 9 items although there are 2, so a recount is visible.
    const std::string Script = DosText(
        {"INF 1.0", "ITEMS 9", "item: sector name: a", "seqend", "item: sector name: b", "seqend"});
    std::unique_ptr<TINFWindow> Window;
};

TEST_F(InfWindow, EditingControlsWaitForAScript)
{
    const auto expectEnabled = [&](bool enabled) {
        for (const char* name :
             {"CBItems", "MemoItem", "CBKeywords", "CBSecList", "SpeedButtonSave",
              "SpeedButtonNewItem", "SpeedButtonDeleteItem", "SpeedButtonReorder",
              "SpeedButtonRecalc", "SpeedButtonFind", "SpeedButtonREplace"})
            EXPECT_EQ(Find(*Window, name).isEnabled(), enabled) << name;
    };
    ExpectBox(Error, "File does not exist");
    Start({"none.inf"});
    expectEnabled(false);
    // Without a script there is nothing to save, so closing asks no question. F2 below must not do
    // anything either.
    EXPECT_TRUE(Window->close());
    ExpectBox(Error, "INF Editor handles only ONE INF at a time");
    Start({"BASE.INF", "BASE.INF"});
    expectEnabled(false);
    QTest::keyClick(Window.get(), Qt::Key_F2);

    ExpectFileDialog("Open INF File", "base");
    Click(*Window, "SpeedButtonOpen");
    expectEnabled(true);
    EXPECT_EQ(TextOf(*Window, "PanelINFName"), "BASE.INF");
    EXPECT_EQ(ItemRows(), (QStringList{"-- INF Header --", ItemA, ItemB}));
    EXPECT_THAT(Text().Lines(), ElementsAre("INF 1.0", "ITEMS 9"));
    // The sector names are sorted without regard to case; the level has lift first.
    EXPECT_EQ(RowsOf(*Find<QComboBox>(*Window, "CBSecList").model()),
              (QStringList{"Door", "lift"}));
}

TEST_F(InfWindow, WarningsOfAReadAreShown)
{
    Dir.Write("odd.inf", "items\nitem: Sector\n" + std::string(300, 'x'));
    ExpectDialog(Warning, [](QWidget& dialog) {
        EXPECT_EQ(Find<QLineEdit>(dialog, "EDDubious").text(), "item: Sector");
        EXPECT_EQ(Find<QLineEdit>(dialog, "EDReplaced").text(), "item: sector  name: ??");
        // The dialog opens in the middle of reading, and the user needs a normal pointer there.
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    });
    ExpectBox(Warning, "Lines longer than 255 characters have been cut.");
    ExpectBox(Warning, NoSectorList);
    Start({"odd.inf"});
    EXPECT_FALSE(Find(*Window, "CBSecList").isEnabled());
}

TEST_F(InfWindow, ASectorListThatFailsLeavesTheScriptOpen)
{
    // A directory under this name keeps the editor from writing its sector list. That costs the
    // list of sectors but not the script.
    std::filesystem::create_directory(Dir / "BASE.$sf");
    ExpectBox(Error, "BASE.$sf: Is a directory");
    Start();
    EXPECT_EQ(Items().count(), 3);
    EXPECT_FALSE(Find(*Window, "CBSecList").isEnabled());
}

TEST_F(InfWindow, CtrlKeysTypeTheirTextsAndNothingElse)
{
    StartEditing(1);
    // Qt's own meaning of these keys has to stay out of the way. Ctrl+A, for example, would select
    // everything, and the text of Ctrl+P would then replace it all.
    for (const Qt::Key key :
         {Qt::Key_S, Qt::Key_M, Qt::Key_G, Qt::Key_N, Qt::Key_B, Qt::Key_A, Qt::Key_P})
        CtrlKey(key);
    // One step to the left puts the caret before the last p, so done lands inside prev_stop and
    // gives prev_stodonep. Shift makes no difference to the key.
    QTest::keyClick(&Text(), Qt::Key_Left);
    CtrlKey(Qt::Key_D, Qt::ShiftModifier);
    // Moves to the keyword list and leaves the text as it is.
    CtrlKey(Qt::Key_K);

    EXPECT_EQ(Window->focusWidget()->objectName(), "CBKeywords");
    EXPECT_THAT(Text().Lines(), ElementsAre(ItemA.toStdString(), "  seqend", "",
                                            "      stop: ", "        message: goto_stop next_stop",
                                            "        adjoin: prev_stodonep"));
}

TEST_F(InfWindow, KeysAndWheelTypeNothingInPassing)
{
    StartEditing(1);
    Text().SetLines({});
    // A release without its press belongs to another window and must not type done.
    QTest::keyRelease(&Text(), Qt::Key_D, Qt::ControlModifier); // pressed in some other window

    auto& keywords = Find<QComboBox>(*Window, "CBKeywords");
    // One notch of the wheel, which on a combo box would normally choose the next row and so type
    // a keyword.
    QWheelEvent wheel({}, {}, {}, {0, -120}, {}, {}, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&keywords, &wheel);
    // S and the letters t and o only search the list. Return is the one step that types something,
    // so the memo holds a single stop: afterwards.
    QTest::keyClick(&keywords, Qt::Key_S);
    QTest::keyClicks(keywords.view(), "to");
    QTest::keyClick(keywords.view(), Qt::Key_Return);
    EXPECT_EQ(Text().Lines(), Strings{"stop: "});
}

TEST_F(InfWindow, OnlyAnotherControlOfTheWindowEndsTheEditing)
{
    StartEditing(1);
    Text().SetLines({"item: line name: X num: 1", "stop: end"});
    // The caret goes to the second line and two words on, past stop and the colon, to the front of
    // end.
    Text().moveCursor(QTextCursor::NextBlock);
    Text().moveCursor(QTextCursor::NextWord);
    Text().moveCursor(QTextCursor::NextWord);

    Click(*Window, "SpeedButtonFind");
    // Moving to the search dialog and back is no end of editing, so the list still shows the old
    // first line.
    Activate(Find(*Window, "FindDialog1"));
    Activate(*Window);
    EXPECT_EQ(Items().currentText(), ItemA);

    // Tab leaves the memo instead of typing a tab. Now the entry takes the edited text, and the
    // list shows its first line in the editor's spacing.
    QTest::keyClick(&Text(), Qt::Key_Tab);
    EXPECT_EQ(Window->focusWidget()->objectName(), "CBSecList");
    EXPECT_EQ(Items().currentText(), "item: line    name: x                     num: 1");
    // Row 1 is lift. It goes to the caret the memo had when it lost the focus, which gives
    // liftend.
    Choose(*Window, "CBSecList", 1);
    EXPECT_EQ(Text().Lines().back(), "stop: liftend");
}

TEST_F(InfWindow, ChoosingAnEntryStoresWhatWasPutIntoTheMemoWithoutFocus)
{
    StartEditing(1);
    // The memo has no focus here, so there is no loss of focus that could store the keyword.
    // Choosing another entry has to do it, or done would be gone after Down and Up.
    Items().setFocus();
    Choose(*Window, "CBKeywords", 7);
    QTest::keyClick(&Items(), Qt::Key_Down);
    EXPECT_EQ(Text().Lines().front(), ItemB.toStdString());
    QTest::keyClick(&Items(), Qt::Key_Up);
    EXPECT_EQ(Text().Lines().back(), "done");
}

TEST_F(InfWindow, F2SavesEveryByteWithTheRegisteredAuthor)
{
    Home.Write("kelvor.ini", "[REGISTRATION]\nName=Kim\n");
    // These bytes are easily damaged: read as Latin-1, A0 is a no-break space, which Qt's plain
    // text turns into a blank, and 85 is a line break in Unicode.
    Dir.Write("BASE.INF", "items\n/* \xA0\x85\xFF */");
    StartEditing(0);
    QTest::keyClicks(&Text(), "typed");
    QTest::keyClick(&Text(), Qt::Key_F2, Qt::ShiftModifier);
    // F2 with Shift does not save, so the file still begins with its own first line.
    EXPECT_THAT(Dir.Read("BASE.INF"), testing::StartsWith("items"));

    QTest::keyClick(&Text(), Qt::Key_F2);
    // The editor puts its own comment with the author from the settings in front. The word typed
    // just before is saved although the memo still has the focus.
    EXPECT_THAT(Dir.Read("BASE.INF"),
                testing::EndsWith(DosText({"   AUTHOR Kim", "   EMAIL   ", " ", "*/", " ", "items",
                                           "/* \xA0\x85\xFF */", "typed", " "})));
    EXPECT_TRUE(Window->close());
}

TEST_F(InfWindow, ReadOnlySettingsAreStillReadAndDoNotKeepTheWindowOpen)
{
    Home.Write("kelvor.ini", "[REGISTRATION]\nName=Kim\n");
    std::filesystem::permissions(SettingsPath, std::filesystem::perms::owner_read);
    const QString message = "Unable to write to " + QString::fromStdString(SettingsPath);
    // The start writes to the settings file and fails, but the name in it is still used for the
    // author. Closing tries once more, reports it and goes on.
    ExpectBox(Error, message);
    Start();
    Click(*Window, "SpeedButtonSave");
    EXPECT_THAT(Dir.Read("BASE.INF"), HasSubstr("AUTHOR Kim"));

    ExpectBox(Error, message);
    EXPECT_TRUE(Window->close());
    EXPECT_EQ(Dir.Names(), (Strings{"BASE.INF", "Base.Lev"}));
}

TEST_F(InfWindow, ClosingAsksAboutUnsavedWorkAndThenCleansUp)
{
    StartEditing(1);
    QTest::keyClicks(&Text(), "typed");
    ExpectBox(Title, QuitQuestion, QMessageBox::Cancel);
    EXPECT_FALSE(Window->close());

    ExpectBox(Title, QuitQuestion, QMessageBox::Yes);
    ExpectBox(Error, "BASE.INF: File too large");
    {
        // The save asked for by Yes fails, so the window has to stay open with the work still in
        // it.
        const FileSizeLimit limit(10);
        EXPECT_FALSE(Window->close());
    }
    // The .$sf file goes away only when the window really closes.
    EXPECT_EQ(Dir.Names(), (Strings{"BASE.$sf", "BASE.INF", "Base.Lev"}));

    ExpectBox(Title, QuitQuestion, QMessageBox::No);
    EXPECT_TRUE(Window->close());
    // Neither the failed save nor the answer No has changed the script on disk.
    EXPECT_EQ(Dir.Read("BASE.INF"), Script);
    EXPECT_EQ(Dir.Names(), (Strings{"BASE.INF", "Base.Lev"}));
    EXPECT_THAT(Contents(SettingsPath), testing::AllOf(HasSubstr("INF   Editor=Version 1.0\r\n"),
                                                       HasSubstr("INF Editor     H=440\r\n")));
}

TEST_F(InfWindow, OpenAsksAboutUnsavedWorkAndInheritsNothing)
{
    const std::string other = std::string(90, 'o') + ".inf";
    Dir.Write(other, "item: level\nseqend");
    StartEditing(2);
    // Deleting b moves to the entry before it, so the typed word goes into a.
    Click(*Window, "SpeedButtonDeleteItem");
    QTest::keyClicks(&Text(), "typed");

    ExpectFileDialog("Open INF File", PathOf(other));
    ExpectBox(Title, OpenQuestion, QMessageBox::Cancel);
    Click(*Window, "SpeedButtonOpen");
    EXPECT_EQ(Items().currentText(), ItemA);

    ExpectFileDialog("Open INF File", PathOf(other));
    ExpectBox(Title, OpenQuestion, QMessageBox::Yes);
    ExpectBox(Warning, NoSectorList);
    Click(*Window, "SpeedButtonOpen");
    EXPECT_THAT(Dir.Read("BASE.INF"), HasSubstr("typed"));

    Text().SetLines({"items"});
    // The new script has one item, so 1 is right only if no entries of the old script are left
    // over.
    Recalc(0);
    Click(*Window, "SpeedButtonRecalc");
    EXPECT_EQ(Text().Lines(), Strings{"items 1"});
}

TEST_F(InfWindow, AScriptThatCannotBeReadChangesNothing)
{
    Dir.Write("gone.inf", "");
    StartEditing(1);
    QTest::keyClicks(&Text(), "typed");
    ExpectFileDialog("Open INF File", "gone.inf");
    ExpectDialog(Title, [&](QWidget& question) {
        // The file exists when it is chosen and is gone when it is read, after the user has
        // already given up the changes.
        std::filesystem::remove(Dir / "gone.inf");
        dynamic_cast<QMessageBox&>(question).button(QMessageBox::No)->click();
    });
    ExpectBox(Error, PathOf("gone.inf") + ": No such file or directory");
    Click(*Window, "SpeedButtonOpen");

    Click(*Window, "SpeedButtonSave");
    // The old script is still open with its unsaved text, which can be saved in spite of the
    // answer No.
    EXPECT_THAT(Dir.Read("BASE.INF"), HasSubstr("typed"));
}

TEST_F(InfWindow, DeletesItemsAndRecountsInThreeWays)
{
    StartEditing(1);
    Click(*Window, "SpeedButtonDeleteItem");
    ExpectBox(Title, "You cannot delete the header !");
    // After the deletion the header is the current entry, so the second click is refused.
    Click(*Window, "SpeedButtonDeleteItem");
    EXPECT_EQ(ItemRows(), (QStringList{"-- INF Header --", ItemB}));

    // Choice 2 writes the number given in the dialog, here 0 and five steps up, whatever the
    // script holds.
    Recalc(2, 5);
    Click(*Window, "SpeedButtonRecalc");
    EXPECT_EQ(Text().Lines().back(), "items 5");

    Choose(*Window, "CBItems", 1);
    // The pasted item goes in front of b within the same entry, so the list still has one item.
    Text().ReplaceSelection("item: level\r\nseqend\r\n");
    // Choice 0 counts the entries of the list and gives 1, because the pasted item is not an entry
    // of its own yet.
    Recalc(0);
    Click(*Window, "SpeedButtonRecalc");
    EXPECT_EQ(Items().currentIndex(), 0);
    EXPECT_EQ(Text().Lines().back(), "items 1");

    // Choice 1 saves the script and reads it again, which splits the pasted item off and gives 2.
    // The file was saved before the count changed, so it still says 1.
    Recalc(1);
    Click(*Window, "SpeedButtonRecalc");
    EXPECT_EQ(Text().Lines().back(), "items 2");
    EXPECT_THAT(Dir.Read("BASE.INF"), HasSubstr("items 1\r\n"));
}

TEST_F(InfWindow, ReordersOnOkAloneAndKeepsTheHeaderFirst)
{
    StartEditing(1);
    QTest::keyClicks(&Text(), "typed");
    const auto reorder = [&](const char* closingButton) {
        ExpectDialog("INF Reordering", [&](QWidget& dialog) {
            auto& list = Find<ListBox>(dialog, "LBOrderItems");
            EXPECT_EQ(list.ItemIndex(), -1);
            // Row 0 is the header: it cannot be dragged away, and no item can be dropped on it.
            // Text from the memo is no item and is refused as well.
            ClickRow(list, 0);
            EXPECT_FALSE(DragAndDrop(list, list, RowPosition(list, 2)));
            ClickRow(list, 2);
            EXPECT_FALSE(DragAndDrop(list, list, RowPosition(list, 0)));
            EXPECT_FALSE(DragAndDrop(Text(), list, RowPosition(list, 1)));
            EXPECT_TRUE(DragAndDrop(list, list, RowPosition(list, 1)));
            EXPECT_EQ(list.ItemIndex(), 1);
            // Bottom takes b from row 1 back to row 2 and Up returns it to row 1, so the new order
            // is b, a.
            Click(dialog, "SpeedButtonBottom");
            Click(dialog, "SpeedButtonUp");

            // Coming back to the dialog must not load the old order again.
            Reactivate(dialog);
            Click(dialog, closingButton);
        });
        Click(*Window, "SpeedButtonReorder");
    };

    reorder("CancelBtn");
    EXPECT_EQ(ItemRows(), (QStringList{"-- INF Header --", ItemA, ItemB}));
    reorder("OKBtn");
    EXPECT_EQ(ItemRows(), (QStringList{"-- INF Header --", ItemB, ItemA}));
    EXPECT_EQ(Items().currentIndex(), 0);
    Choose(*Window, "CBItems", 2);
    // The text typed into a has moved along with its item.
    EXPECT_EQ(Text().Lines().back(), "typed");
}

TEST_F(InfWindow, TheSpeedWriterMakesANewItemOrTypesAtTheCaret)
{
    StartEditing(1);
    ExpectDialog("INF SpeedWriter", [](QWidget& form) {
        EXPECT_FALSE(Find(form, "EDNum").isEnabled());
        Find<RadioGroup>(form, "RG_Item").SetItemIndex(1);
        EXPECT_TRUE(Find(form, "EDNum").isEnabled());
        Choose(form, "CBSectors", 1);
        Choose(form, "CBElevators", 0);
        Click(form, "CBMasterOFF");
        // Rows 2 and 8 stand for bits 2 and 8, so the mask is 4 + 256 = 260.
        ClickRow(Find<ListBox>(form, "LBEventMask"), 2);
        ClickRow(Find<ListBox>(form, "LBEventMask"), 8, Qt::ControlModifier);
        Click(form, "CBSpeed");
        Find<QSpinBox>(form, "SpinEDSpeed").selectAll();
        // A speed beyond the range becomes the highest one, 9999, and the letter in the stop field
        // is ignored, so no stop line is written.
        QTest::keyClicks(&Find(form, "SpinEDSpeed"), "123456");
        Find<QSpinBox>(form, "SpinEDStop").selectAll();
        QTest::keyClicks(&Find(form, "SpinEDStop"), "x");
        Click(form, "BNOk");
    });
    Click(*Window, "SpeedButtonNewItem");
    // The new item goes behind the current one, and the old b moves on to 3.
    EXPECT_EQ(Items().currentIndex(), 2);
    EXPECT_THAT(Text().Lines(),
                ElementsAre("item: line    name: lift                  num: 1", "  seq",
                            "    class: elevator basic", "      master: off",
                            "      event_mask: 260", "      speed: 9999", "  seqend"));

    Text().SetLines({});
    // Opened from the memo, the form types only a sequence at the caret and makes no item, so the
    // choice of a sector is disabled.
    ExpectDialog("INF SpeedWriter", [](QWidget& form) {
        EXPECT_FALSE(Find(form, "CBSectors").isEnabled());
        Find<RadioGroup>(form, "RG_Class").SetItemIndex(1);
        EXPECT_EQ(Find<QCheckBox>(form, "CBSlaCli").text(), "client:");
        EXPECT_FALSE(Find(form, "SpinEDStop").isEnabled());
        Choose(form, "CBTriggers", 4);
        Click(form, "CBEventMask");
        // The rows chosen in the first round must not come back, and with none chosen no
        // event_mask line is written.
        EXPECT_EQ(Find<ListBox>(form, "LBEventMask").SelectedItems(), Strings{});
        ClickRow(Find<ListBox>(form, "LBSlaCli"), 0);
        Click(form, "BNOk");
    });
    CtrlKey(Qt::Key_Return);
    EXPECT_EQ(Items().count(), 4);
    EXPECT_THAT(Text().Lines(), ElementsAre("  seq", "    class: trigger toggle",
                                            "      client: Door", "        message: ", "  seqend"));
}

TEST_F(InfWindow, TheSpeedWriterKeepsItsSectorsUntilAnotherScriptIsOpened)
{
    const auto expectSectors = [&](int count) {
        // Runs after expectSectors has reached its click but takes count by value, as the argument
        // belongs to the outer lambda.
        ExpectDialog("INF SpeedWriter", [=](QWidget& form) {
            EXPECT_EQ(Find<QComboBox>(form, "CBSectors").count(), count);
            EXPECT_EQ(std::ssize(Find<ListBox>(form, "LBSlaCli").Items()), count);
            EXPECT_EQ(form.focusWidget()->objectName(), "BNOk");
            // Leaves the focus on Cancel, so the next opening has to put it back on OK.
            Find(form, "BNCancel").setFocus();
            Click(form, "BNCancel");
        });
        Click(*Window, "SpeedButtonNewItem");
    };
    Start();
    expectSectors(2);

    // Without the file the list cannot be read again, so the form reports it and keeps the sectors
    // it had.
    std::filesystem::remove(Dir / "BASE.$sf");
    ExpectBox(Error, "BASE.$sf: No such file or directory");
    expectSectors(2);

    // This script is named like the sector list the editor would make for it. Closing removes such
    // lists, but here that would delete the user's own script.
    ExpectFileDialog("Open INF File", QString::fromStdString(Dir.Write("x.$sf", "items")));
    ExpectBox(Warning, NoSectorList);
    Click(*Window, "SpeedButtonOpen");
    expectSectors(0);
    EXPECT_TRUE(Window->close());
    EXPECT_EQ(Dir.Read("x.$sf"), "items");
}

TEST_F(InfWindow, AChosenFontGoesToAllEditingControls)
{
    Start();
    ExpectDialog("Select Font", [](QWidget& dialog) {
        auto& fonts = dynamic_cast<QFontDialog&>(dialog);
        EXPECT_TRUE(QFontInfo(fonts.currentFont()).fixedPitch());
        // The default font has a fixed pitch; this one differs in both family and size.
        fonts.setCurrentFont(QFont("DejaVu Sans", 18));
        fonts.accept();
    });
    Click(*Window, "SBFont");
    for (const char* name : {"CBItems", "MemoItem", "CBSecList", "CBKeywords"})
        EXPECT_EQ(Find(*Window, name).font().pointSize(), 18) << name;
    // A new font is no change to the script, so closing asks nothing.
    EXPECT_TRUE(Window->close());
}

} // namespace
} // namespace kelvor
