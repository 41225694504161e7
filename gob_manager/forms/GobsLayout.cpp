// The controls of the main window.
#include "gob_manager/forms/Gobs.h"

#include "gob_manager/forms/ClockPanel.h"
#include "gob_manager/forms/SelectionMenu.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/Widgets.h"

namespace kelvor {
namespace {

QPushButton* MakeButton(const char* name, const QString& icon, const QString& caption,
                        const QString& hint)
{
    auto* const button = Named<QPushButton>(name, Icon(icon), caption);
    button->setIconSize({18, 18});
    button->setAutoDefault(true); // Enter presses the button that has the focus
    SetHint(button, hint);
    return button;
}

void SetUpList(ListBox* list, int width, const QString& hint)
{
    list->setMinimumWidth(width);
    // Makes the list a source of drags, which the drag-over tests of the main window recognise by
    // this very widget.
    list->DragAutomatically();
    SetHint(list, hint);
}

} // namespace

// Builds the window from the inside out: each helper creates its controls, stores those that the
// handlers need in members and returns the part that holds them. It has to run before
// ConnectHandlers, because these members are null until then.
void TGOBWindow::MakeControls()
{
    setObjectName("GOBWindow");
    setWindowTitle("KELVOR GOB File Manager");

    // The numbers 2 and 1 share out the spare width, and the button column has no share. Of 90
    // spare pixels, the browser gets about 60 and the entry list about 30.
    QBoxLayout* const columns =
        Row({{MakeBrowserColumns(), 2}, MakeButtonColumn(), {MakeEntryList(), 1}}, 8, 6);
    setLayout(Column({MakeSpeedBar(), {columns, 1}, MakeMainStatusBar()}, 0));
    // Possible only now that MakeButtonColumn has made the button. With the focus here, Enter
    // leads straight to choosing an archive.
    GOBBrowse->setFocus();
}

QWidget* TGOBWindow::MakeSpeedBar()
{
    PanelGOBEntries = Named<Panel>("PanelGOBEntries", 56);
    SetHint(PanelGOBEntries, "# Entries| Number of directory entries in the selected GOB file");
    PanelGOBName = Named<Panel>("PanelGOBName", 131);
    // A copy of the window's own font, so that the name differs from the other texts in weight
    // alone.
    QFont bold = font();
    bold.setBold(true);
    PanelGOBName->setFont(bold);

    return MakeToolBar("SpeedBar",
                       {MakeExitButton("Exit | Exit GOB File Manager"), LayoutPart::Gap(8),
                        MakeHelpButton("Help|Open the GOB File Manager Help File"),
                        MakeAboutButton(), LayoutPart::Spring(), PanelGOBEntries, PanelGOBName,
                        MakeSpacer("PanelSpacer", 24)});
}

QLayout* TGOBWindow::MakeBrowserColumns()
{
    FileListBox1 = Named<FileListBox>("FileListBox1");
    SetUpList(FileListBox1, 120, "File System|File System (Right click for selections)");
    AttachFSPopupMenu(FileListBox1);

    auto* const dirLabel = Named<Panel>("DirLabel", 1, Qt::AlignLeft);
    dirLabel->setFrameShape(QFrame::NoFrame);
    // With its width hint ignored, a long text in the label can't widen the column or keep the
    // window from being narrowed.
    dirLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    FileNameEdit = Named<QLineEdit>("FileNameEdit");
    DirectoryListBox1 = Named<DirectoryListBox>("DirectoryListBox1");
    auto* const driveBox = Named<QComboBox>("DriveComboBox1");
    auto* const filterBox = Named<QComboBox>("FilterComboBox1");
    BNRefresh =
        MakeButton("BNRefresh", "refresh", "&Refresh...",
                   "Refresh | Refresh the File System list in case of external modification");
    // The browser works on all six controls, so each must exist by now. Three of them stay local,
    // as only the browser and the layout below use them. The second list pairs each filter's
    // caption with its pattern.
    Browser = new FileBrowser(
        {FileListBox1, DirectoryListBox1, dirLabel, FileNameEdit, driveBox, filterBox},
        {{"All files (*.*)", "*.*"}, {"GOB files (*.GOB)", "*.GOB"}});

    // Only the directory list stretches, so it takes all the spare height of this column.
    QBoxLayout* const navigation =
        Column({dirLabel, FileNameEdit, {DirectoryListBox1, 1}, driveBox, filterBox, BNRefresh});
    return Row({{FileListBox1, 1}, {navigation, 1}}, 8);
}

QLayout* TGOBWindow::MakeButtonColumn()
{
    QBoxLayout* const column = Column({});
    // Passes its arguments on to MakeButton and appends the result, so the order of the calls
    // below is the order on screen, from top to bottom.
    const auto add = [&](auto... design) {
        QPushButton* const button = MakeButton(design...);
        // Takes the larger value in each direction: a size hint of 80 by 45 gives a minimum of 97
        // by 45, so a long caption is never cut off.
        button->setMinimumSize(button->sizeHint().expandedTo({97, 41}));
        column->addWidget(button);
        return button;
    };
    GOBBrowse =
        add("GOBBrowse", "folder-open", "&Browse...", "Open GOB | Choose a GOB file to work upon");
    GOBCreate = add("GOBCreate", "gob-create", "&Create...  ", "New GOB | Create a new GOB file");
    GOBDelete = add("GOBDelete", "gob-delete", "&Delete... ", "Delete current GOB");
    GOBInfo = add("GOBInfo", "gob-info", "&Info...      ",
                  "Info on GOB | Give information on the GOB file directory");
    // The gap parts the buttons for an archive as a whole from those for the files in it.
    column->addSpacing(12);
    GOBAdd = add("GOBAdd", "gob-add", "&Add         ",
                 "Add File(s) | Add the selected file(s) to the GOB");
    // The letter after `&` is the Alt shortcut and has to be unique in the window. Extract takes X
    // and Remove takes E, because R belongs to Refresh.
    GOBExtract =
        add("GOBExtract", "gob-extract", "E&xtract    ",
            "Extract File(s)|Extract selected file(s) from the GOB to the current directory");
    GOBRemove = add("GOBRemove", "gob-remove", "R&emove  ",
                    "Remove File(s)|Remove selected file(s) from the GOB");
    // Takes up the spare height, so that the buttons stay together at the top when the window
    // grows.
    column->addStretch();
    return column;
}

QWidget* TGOBWindow::MakeEntryList()
{
    GOBDirList = Named<ListBox>("GOBDirList", ListBox::ExtendedSelection);
    SetUpList(GOBDirList, 137, "GOB contents|GOB Contents (Right click for selections)");
    AttachGOBPopupMenu(GOBDirList);
    return GOBDirList;
}

QWidget* TGOBWindow::MakeMainStatusBar()
{
    ProgressBar = Named<Gauge>("ProgressBar");
    SetHint(ProgressBar, "Progress Bar | Show progress of long operations");
    // The gauge gets a panel of its own with a width of 202, which gives it a steady place beside
    // the status text.
    QWidget* const progressPanel = MakeSpacer("SP_Progress", 202);
    progressPanel->setLayout(Row({ProgressBar}));

    // Only the status line stretches, so a wider window gives its extra room to the text and not
    // to the gauge or the clock.
    return MakeStatusBar("SP_Main", {progressPanel,
                                     {Named<StatusLine>("SP_Text"), 1},
                                     Named<ClockPanel>("SP_Time", "Time | Show the Current Time")});
}

} // namespace kelvor
