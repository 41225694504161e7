/*
 * Drives the archive manager's window as a user would: clicks, keys, drags and menu items go to
 * controls found by their object names, and the checks read back labels, list rows and files in a
 * temporary directory. ExpectBox, ExpectDialog and ExpectFileDialog announce what is about to
 * open, so they come before the action that opens it. Start replaces the window of an earlier
 * Start, and ExpectOpen checks everything the window shows about the open archive. Several tests
 * change files behind the window's back to see that it reports this and keeps its state.
 */
#include "gob_manager/forms/Gobs.h"

#include "tests/support/FormTest.h"
#include "tests/support/Gobs.h"

#include <QClipboard>
#include <QMenu>

#include <filesystem>

namespace kelvor {
namespace {

namespace fs = std::filesystem;

const QString Title = "GOB File Manager";
const QString Error = "GOB File Manager Error";
const QString Details = "GOB Directory details";

class GobWindow : public FormTest {
protected:
    // The archive is on disk before a test starts the window, so a test can still replace or
    // delete it first.
    GobWindow() : FormTest(Title) { Dir.Write("DARK.GOB", Archive); }

    // Boxes that appear during the start have to be announced before this call.
    void Start(const Strings& arguments = {"DARK.GOB"})
    {
        Window = std::make_unique<TGOBWindow>(SettingsPath, arguments);
        Activate(*Window);
    }

    ListBox& Files() { return Find<ListBox>(*Window, "FileListBox1"); }
    ListBox& Entries() { return Find<ListBox>(*Window, "GOBDirList"); }
    QStringList FileRows() { return RowsOf(*Files().model()); }
    void Trigger(const char* menuItem) { Window->findChild<QAction*>(menuItem)->trigger(); }

    // Return makes the window act on the text, which may be a directory, a list of masks or a file
    // name.
    void TypePath(const QString& text)
    {
        auto& edit = Find<QLineEdit>(*Window, "FileNameEdit");
        edit.setText(text);
        QTest::keyClick(&edit, Qt::Key_Return);
    }

    // An empty name stands for no open archive.
    void ExpectOpen(const QString& name, const QStringList& entries)
    {
        EXPECT_EQ(TextOf(*Window, "PanelGOBName"), name);
        EXPECT_EQ(TextOf(*Window, "PanelGOBEntries"),
                  name.isEmpty() ? "" : QString::number(entries.size()));
        EXPECT_EQ(RowsOf(*Entries().model()), entries);
        // These commands need an open archive, so they are enabled exactly when one is open.
        for (const char* button : {"GOBDelete", "GOBInfo", "GOBAdd", "GOBExtract", "GOBRemove"})
            EXPECT_EQ(Find(*Window, button).isEnabled(), !name.isEmpty()) << button;
    }

    const std::string Archive = Gob({{"WALL.BM", "wall"}, {"arc.lev", "level"}});
    // The list sorts without regard to case, while the archive itself has WALL.BM first.
    const QStringList ArchiveRows = {"arc.lev", "WALL.BM"};
    std::unique_ptr<TGOBWindow> Window;
};

TEST_F(GobWindow, OpensExactlyOneArchiveFromTheCommandLine)
{
    // The argument finds DARK.GOB in spite of its case, and the panel shows the name as it is on
    // disk.
    Start({"dark.gob"});
    ExpectOpen("DARK.GOB", ArchiveRows);
    EXPECT_EQ(Window->focusWidget()->objectName(), "GOBBrowse");
    EXPECT_THAT(TextOf(*Window, "SP_Time").toStdString(), testing::MatchesRegex("..:.."));

    Dir.Write("text.gob", "text");
    // The last case shows that a second argument is refused even if it looks like an option. No
    // archive is opened then, not even the valid first one.
    const std::pair<Strings, QString> refused[] = {
        {{"none.gob"}, "File does not exist"},
        {{"text.gob"}, "File is not a GOB file"},
        {{"DARK.GOB", "-reverse"}, "GOB File Manager handles only ONE GOB at a time"}};
    for (const auto& [arguments, message] : refused) {
        ExpectBox(Error, message);
        Start(arguments);
        ExpectOpen("", {});
    }
}

TEST_F(GobWindow, KeepsItsVersionAndPlacementInTheSettingsFile)
{
    // Sections and keys are found in any case. The hexadecimal 0x10 gives x = 16, the unreadable W
    // falls back to 629, and the missing Y and H give 72 and 440.
    Home.Write("kelvor.ini", "[windows]\r\ngob manager    x=0x10\r\nGOB Manager    W=wide\r\n");
    Start();
    EXPECT_EQ(QRect(Window->pos(), Window->size()), QRect(16, 72, 629, 440));

    Window->resize(700, 500);
    Click(*Window, "SpeedButtonExit");
    // Existing lines keep their place and spelling and only get new values, so 0x10 becomes 16.
    // Missing keys are added to their section, and a missing section is added at the end.
    EXPECT_EQ(
        Contents(SettingsPath),
        DosText({"[windows]", "gob manager    x=16", "GOB Manager    W=700", "GOB Manager    Y=72",
                 "GOB Manager    H=500", "", "[KELVOR Components]", "GOB  Manager=Version 1.0"}));
}

TEST_F(GobWindow, ASettingsFileThatCannotBeWrittenStopsNeitherStartNorClose)
{
    // A directory in place of the settings file makes every write to it fail. One box is expected
    // at the start and one more at closing.
    fs::create_directory(SettingsPath);
    const QString message = "Unable to write to " + QString::fromStdString(SettingsPath);
    ExpectBox(Error, message);
    Start();
    ExpectOpen("DARK.GOB", ArchiveRows);

    ExpectBox(Error, message);
    Window->close();
    EXPECT_FALSE(Window->isVisible());
}

TEST_F(GobWindow, StartedInAnUnreadableDirectoryItWorksInTheNearestReadableOne)
{
    fs::create_directories(Dir / "shut/in");
    fs::current_path(Dir / "shut/in");
    for (const char* directory : {"shut", "shut/in"})
        fs::permissions(Dir / directory, fs::perms(0311));
    {
        // Root could list the directory in spite of its mode, so the window starts under
        // OrdinaryUser. The archive is given by its full path because the current directory is now
        // shut/in.
        const OrdinaryUser user;
        ExpectBox(Error, PathOf("shut/in") + ": Permission denied");
        Start({Dir / "DARK.GOB"});
    }
    for (const char* directory : {"shut", "shut/in"})
        fs::permissions(Dir / directory, fs::perms::owner_all);

    // Both shut/in and shut cannot be listed, so the window goes up to Dir. The extraction then
    // shows that files really go to the directory on the label.
    ASSERT_EQ(TextOf(*Window, "DirLabel"), QString::fromStdString(Dir.Path()));
    ClickRow(Entries(), 1);
    Click(*Window, "GOBExtract");
    EXPECT_EQ(FileRows(), (QStringList{"dark.gob", "wall.bm"}));
}

TEST_F(GobWindow, BrowsesToAnotherArchiveOrKeepsTheOldOne)
{
    // The long directory name gives a path far wider than the panel, which therefore shows the
    // file name and leaves the path to the tooltip.
    const std::string deep = std::string(90, 'd') + "/OTHER.GOB";
    Dir.Write(deep, Gob({{"X", ""}}));
    Dir.Write("text.gob", "text");
    Start();

    ExpectFileDialog("Choose GOB file", "text.gob");
    ExpectBox(Error, "File is not a GOB file");
    Click(*Window, "GOBBrowse");
    ExpectOpen("DARK.GOB", ArchiveRows);

    // The name is typed without its extension and in another case, and still finds OTHER.GOB.
    ExpectFileDialog("Choose GOB file", QString(90, 'd') + "/other");
    Click(*Window, "GOBBrowse");
    ExpectOpen("OTHER.GOB", {"X"});
    EXPECT_EQ(Find(*Window, "PanelGOBName").toolTip(), PathOf(deep) + ' ');
}

TEST_F(GobWindow, CreatesAndDeletesArchives)
{
    Start({});
    // The missing extension is added, and the new archive is a valid one without entries.
    ExpectFileDialog("Create GOB file", "new");
    Click(*Window, "GOBCreate");
    ExpectOpen("new.gob", {});
    EXPECT_EQ(Dir.Read("new.gob"), Gob({}));
    EXPECT_EQ(FileRows(), (QStringList{"dark.gob", "new.gob"}));

    ExpectBox(Title, "Delete " + PathOf("new.gob"), QMessageBox::No);
    Click(*Window, "GOBDelete");
    ExpectOpen("new.gob", {});

    ExpectBox(Title, "Delete " + PathOf("new.gob"), QMessageBox::Yes);
    Click(*Window, "GOBDelete");
    ExpectOpen("", {});
    EXPECT_EQ(FileRows(), QStringList{"dark.gob"});
}

TEST_F(GobWindow, AFailedCreateOrDeleteIsReportedAndTheArchiveStaysOpen)
{
    Start();
    ExpectFileDialog("Create GOB file", "dark.gob");
    ExpectBox(Title, PathOf("DARK.GOB") + " already exists.\nDo you want to replace it?",
              QMessageBox::Yes);
    // Even an empty archive takes 12 bytes, so the limit of 4 makes the creation fail after the
    // user has agreed to replace the old file. The old contents must survive that.
    ExpectBox(Error, PathOf("DARK.GOB") + ": File too large");
    {
        const FileSizeLimit limit(4);
        Click(*Window, "GOBCreate");
    }
    EXPECT_EQ(Dir.Read("DARK.GOB"), Archive);
    ExpectOpen("DARK.GOB", ArchiveRows);

    // With the file gone the deletion itself fails, and the window goes on showing the archive
    // instead of closing it.
    fs::remove(Dir / "DARK.GOB");
    ExpectBox(Title, "Delete DARK.GOB", QMessageBox::Yes);
    ExpectBox(Error, "DARK.GOB: No such file or directory");
    Click(*Window, "GOBDelete");
    ExpectOpen("DARK.GOB", ArchiveRows);
}

TEST_F(GobWindow, AddsExtractsAndRemovesInTheDirectoryShown)
{
    Dir.Write("Sub/New.Txt", "new");
    Dir.Write("Sub/wall.bm", "mine");
    Start();
    TypePath("sub");
    Trigger("SelectAll1");

    // The answer No keeps the old WALL.BM and takes wall.bm out of the selection, so new.txt alone
    // stays selected. The archive was opened by a relative name and is still found after the
    // change to Sub.
    ExpectBox(Title, "Replace WALL.BM", QMessageBox::No);
    Click(*Window, "GOBAdd");
    ExpectOpen("DARK.GOB", {"arc.lev", "NEW.TXT", "WALL.BM"});
    EXPECT_EQ(SelectedRows(Files()), QStringList{"new.txt"});

    // Rows 0 and 2 are arc.lev and WALL.BM. They stay selected after the extraction, and the
    // removal below relies on that.
    ClickRow(Entries(), 0);
    ClickRow(Entries(), 2, Qt::ControlModifier);
    ExpectBox(Title, "Overwrite " + PathOf("Sub/wall.bm"), QMessageBox::Yes);
    Click(*Window, "GOBExtract");
    EXPECT_EQ(FileRows(), (QStringList{"arc.lev", "new.txt", "wall.bm"}));
    EXPECT_EQ(Dir.Read("Sub/wall.bm"), "wall");

    Click(*Window, "GOBRemove");
    ExpectOpen("DARK.GOB", {"NEW.TXT"});
    EXPECT_EQ(Dir.Read("DARK.GOB"), Gob({{"NEW.TXT", "new"}}));
    EXPECT_EQ(Find<QProgressBar>(*Window, "ProgressBar").value(), 0);
}

TEST_F(GobWindow, NoCommandStartsInTheMiddleOfAnother)
{
    Dir.Write("wall.bm", "mine");
    Start();
    ClickRow(Entries(), 1);
    // The click comes while the question about overwriting is open. WALL.BM is selected, so a
    // removal that did start would change the archive.
    ExpectDialog(Title, [&](QWidget&) { Click(*Window, "GOBRemove"); });
    Click(*Window, "GOBExtract");
    EXPECT_EQ(Dir.Read("DARK.GOB"), Archive);
}

TEST_F(GobWindow, ATypedDirectoryDoesNotBecomePartOfTheFileName)
{
    Dir.Write("Sub/x", "");
    Start();
    ExpectDialog("Create GOB file", [](QWidget& dialog) {
        Activate(dialog);
        // Return after sub enters the directory and must also empty the field. If it did not, the
        // second round would type subnew.
        for (const char* typed : {"sub", "new"}) {
            QTest::keyClicks(&Find(dialog, "fileNameEdit"), typed);
            QTest::keyClick(&Find(dialog, "fileNameEdit"), Qt::Key_Return);
        }
    });
    Click(*Window, "GOBCreate");
    EXPECT_EQ(Dir.Names("Sub"), (Strings{"new.gob", "x"}));
}

TEST_F(GobWindow, AFailedReloadIsReported)
{
    Start();
    fs::remove(Dir / "DARK.GOB");
    // Nothing is selected, so the only trouble is reading the archive again. Each button reports
    // it once and the old rows stay.
    for (const char* button : {"GOBAdd", "GOBRemove"}) {
        ExpectBox(Error, "File does not exist");
        Click(*Window, button);
    }
    ExpectOpen("DARK.GOB", ArchiveRows);
}

TEST_F(GobWindow, EachTargetTakesOnlyItsOwnDrags)
{
    // On disk this differs from DARK.GOB in case alone, and the list shows both in lower case. Row
    // 0 is the real archive, row 1 the twin and row 2 is z.
    Dir.Write("dark.gob", "a twin that is no archive");
    Dir.Write("z", "z");
    Start({});
    QWidget& namePanel = Find(*Window, "PanelGOBName");
    ClickRow(Files(), 2);
    // Refused because no archive is open; z cannot be dropped on the name panel either, as it is
    // no .gob file.
    EXPECT_FALSE(DragAndDrop(Files(), Entries()));
    EXPECT_FALSE(DragAndDrop(Files(), Files()));
    EXPECT_FALSE(DragAndDrop(Files(), namePanel));

    ClickRow(Files(), 1);
    // The path in the box shows that the row stands for its exact file and not for its twin. The
    // drop counts as taken although opening fails.
    ExpectBox("GOB File Manager cannot open GOB", PathOf("dark.gob"));
    EXPECT_TRUE(DragAndDrop(Files(), namePanel));
    ClickRow(Files(), 0);
    EXPECT_FALSE(DragAndDrop(Entries(), namePanel));
    EXPECT_TRUE(DragAndDrop(Files(), namePanel));
    ExpectOpen("DARK.GOB", ArchiveRows);

    ClickRow(Files(), 2);
    // With an archive open the same drag adds z, and dragging an entry to the files extracts it.
    EXPECT_TRUE(DragAndDrop(Files(), Entries()));
    ClickRow(Entries(), 1);
    EXPECT_FALSE(DragAndDrop(Entries(), Entries()));
    EXPECT_TRUE(DragAndDrop(Entries(), Files()));
    ExpectOpen("DARK.GOB", {"arc.lev", "WALL.BM", "Z"});
    EXPECT_EQ(Dir.Read("WALL.BM"), "wall");
}

TEST_F(GobWindow, TheFileSystemControlsAreLinked)
{
    for (const char* name : {"README", "Sub/A.BM", "Sub/b.pal", "Sub/c.gob"})
        Dir.Write(name, "");
    Start({});
    EXPECT_EQ(FileRows(), (QStringList{"dark.gob", "readme"}));
    Choose(*Window, "FilterComboBox1", 1);
    EXPECT_EQ(FileRows(), QStringList{"dark.gob"});

    QWidget& directories = Find(*Window, "DirectoryListBox1");
    // The directory list answers to keys alone. The filter chosen above stays in force in Sub, so
    // only c.gob is listed.
    QTest::keyClick(&directories, Qt::Key_Down);
    QTest::keyClick(&directories, Qt::Key_Return);
    EXPECT_EQ(TextOf(*Window, "DirLabel"), PathOf("Sub"));
    EXPECT_EQ(FileRows(), QStringList{"c.gob"});

    TypePath("*.bm;*.PAL");
    // The file is created after the list was filled and appears only with the refresh, which has
    // to keep the typed masks.
    Dir.Write("Sub/d.bm", "");
    Click(*Window, "BNRefresh");
    EXPECT_EQ(FileRows(), (QStringList{"a.bm", "b.pal", "d.bm"}));
    // A typed file name selects its row, so the next Down goes from b.pal to d.bm, and the edit
    // field follows.
    TypePath("B.PAL");
    QTest::keyClick(&Files(), Qt::Key_Down);
    EXPECT_EQ(Find<QLineEdit>(*Window, "FileNameEdit").text(), "d.bm");

    ExpectBox(Error, PathOf("none") + ": No such file or directory");
    // The relative path starts from the directory shown, Sub, and not from the process's current
    // one. The box therefore names none directly under Dir.
    TypePath("../none");
    // Even when the shown directory has vanished, choosing a drive has to lead out of it.
    fs::remove_all(Dir / "Sub");
    Choose(*Window, "DriveComboBox1", 0);
    EXPECT_EQ(TextOf(*Window, "DirLabel"), "/");
    // Browsing leaves the process's current directory alone, so relative archive names from the
    // command line stay valid.
    EXPECT_EQ(fs::current_path(), Dir.Path());
}

TEST_F(GobWindow, TheMenusAddToTheSelectionOfTheirOwnList)
{
    std::vector<NamedBytes> entries;
    // The names sit close to the rules: only the last extension counts, so A.B.BM matches and
    // WALL.BMP does not, and ARC has to be the whole name before the extension, which rules out
    // ARC2.LEV.
    for (const char* name : {"ARC", "ARC2.LEV", "A.B.BM", "WALL.BMP", "low.bm", "arc.pal"}) {
        entries.push_back({name, ""});
        Dir.Write(name, "");
    }
    Dir.Write("DARK.GOB", Gob(entries));
    Start();

    for (const char* item : {"SelectBM1", "SelectARC1", "SelectBM2", "SelectARC2"})
        Trigger(item);
    EXPECT_EQ(SelectedRows(Files()), (QStringList{"a.b.bm", "arc", "arc.pal", "low.bm"}));
    // Entries are matched by case, unlike files, so low.bm and arc.pal stay unselected here.
    EXPECT_EQ(SelectedRows(Entries()), (QStringList{"A.B.BM", "ARC"}));

    // Items ending in 1 belong to the file list and those ending in 2 to the archive list, so
    // neither command may touch the other list.
    Trigger("InvertSelection1");
    Trigger("DeSelectAll2");
    EXPECT_EQ(SelectedRows(Files()), (QStringList{"arc2.lev", "dark.gob", "wall.bmp"}));
    EXPECT_EQ(SelectedRows(Entries()), QStringList{});
}

TEST_F(GobWindow, DetailsAreCopiedAndReadAgainAtEveryActivation)
{
    Start();
    ExpectDialog(Details, [&](QWidget& details) {
        Activate(details);
        // The size is 8 bytes of header, 4 + 5 of data, 4 for the entry count and two records of
        // 21, together 63.
        EXPECT_EQ(TextOf(details, "PanelSize"), "Size:63 bytes");
        EXPECT_TRUE(TextOf(details, "PanelDate").startsWith("Timestamp: "));
        Click(details, "SpeedButton1");
        // Name, offset and length, in the order stored in the archive: wall starts at 8 and takes
        // 4 bytes, so level starts at 12.
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "WALL.BM                8           4\r\n"
                                                        "arc.lev               12           5\r\n");

        Dir.Write("DARK.GOB", Gob({}));
        // Being activated again makes the dialog read the new archive, which has no entries and so
        // just 8 + 4 bytes.
        Reactivate(details);
        EXPECT_EQ(TextOf(details, "PanelSize"), "Size:12 bytes");
        EXPECT_EQ(Find<Memo>(details, "GOBDIRContents").Lines(), Strings{});
    });
    Click(*Window, "GOBInfo");
}

TEST_F(GobWindow, DetailsOfALostArchiveAreEmptyAndReportedOnce)
{
    Start();
    // The first opening fills the panels with values that must not turn up again in the second
    // one.
    ExpectDialog(Details, [](QWidget&) {});
    Click(*Window, "GOBInfo");
    fs::remove(Dir / "DARK.GOB");

    ExpectBox(Error, "File does not exist");
    ExpectDialog(Details, [&](QWidget& details) {
        // This makes the dialog try again, but only one box is expected for the whole visit.
        Reactivate(details);
        EXPECT_EQ(TextOf(details, "PanelSize") + TextOf(details, "PanelDate"), "");
        EXPECT_EQ(Find<Memo>(details, "GOBDIRContents").Lines(), Strings{});
    });
    Click(*Window, "GOBInfo");
}

TEST_F(GobWindow, F1OpensTheManualFromAnyControlAndItClosesWithTheProgram)
{
    const auto manual = []() -> QTextBrowser* {
        for (QWidget* const window : QApplication::topLevelWidgets()) {
            // A closed manual may still exist as a hidden widget, so only a visible one counts.
            if (window->isVisible() && window->windowTitle() == "KLV_GOB.HLP")
                return qobject_cast<QTextBrowser*>(window);
        }
        return nullptr;
    };
    Start();
    QTest::keyClick(&Files(), Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(manual(), nullptr);

    for (const char* control :
         {"FileListBox1", "FileNameEdit", "DirectoryListBox1", "DriveComboBox1", "GOBAdd"}) {
        // Lists, edit fields, combo boxes and buttons handle keys themselves, and F1 has to get
        // past all of them. The manual is closed after each round so that the next F1 must show it
        // again.
        QTest::keyClick(&Find(*Window, control), Qt::Key_F1);
        ASSERT_NE(manual(), nullptr) << control;
        EXPECT_TRUE(manual()->toHtml().contains("klvgob_help_title"));
        manual()->close();
    }
    Click(*Window, "SpeedButtonHelp");
    Window->close();
    EXPECT_EQ(manual(), nullptr);
}

} // namespace
} // namespace kelvor
