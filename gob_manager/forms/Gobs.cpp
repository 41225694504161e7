/*
 * Carries out what the main window's buttons, keys and drags ask for, on one current archive and
 * the directory being browsed. CurrentGob is the state they share, and opening, creating or
 * deleting an archive changes it through SetCurrentGob, which also updates the panels and buttons.
 * That method counts the items of GOBDirList, so the list must be filled or emptied before the
 * call. Adding and removing end by reading the entries again, while creating, deleting and
 * extracting end by refreshing the browser.
 */
#include "gob_manager/forms/Gobs.h"

#include "platform/desktop/Cursor.h"
#include "platform/desktop/DragDrop.h"
#include "platform/desktop/Hints.h"
#include "platform/desktop/Messages.h"
#include "platform/desktop/Widgets.h"
#include "platform/host/Ascii.h"
#include "platform/host/Directory.h"
#include "platform/host/FileError.h"
#include "platform/host/FileSystem.h"
#include "platform/host/Paths.h"

namespace kelvor {

TGOBWindow::TGOBWindow(const std::string& settingsPath, const std::vector<std::string>& arguments)
    : TSuiteWindow(GobManager, settingsPath)
{
    // The order matters: the handlers need existing controls, SetCurrentGob then turns off the
    // buttons that need an archive, and FormCreate may open one and turn them on again.
    MakeControls();
    ConnectHandlers();
    SetCurrentGob("");
    Guarded(this, [&] { FormCreate(arguments); });
}

void TGOBWindow::ConnectHandlers()
{
    OnClick(GOBBrowse, this, &TGOBWindow::GOBBrowseClick);
    OnClick(GOBCreate, this, &TGOBWindow::GOBCreateClick);
    OnClick(GOBDelete, this, &TGOBWindow::GOBDeleteClick);
    OnClick(GOBInfo, this, &TGOBWindow::GOBInfoClick);
    OnClick(GOBAdd, this, &TGOBWindow::GOBAddClick);
    OnClick(GOBExtract, this, &TGOBWindow::GOBExtractClick);
    OnClick(GOBRemove, this, &TGOBWindow::GOBRemoveClick);
    OnClick(BNRefresh, this, &TGOBWindow::BNRefreshClick);
    Connect(FileNameEdit, &QLineEdit::returnPressed, this, &TGOBWindow::FileNameEditKeyPress);

    AcceptDrags(
        PanelGOBName, [this](QWidget* source, QPoint) { return PanelGOBNameDragOver(source); },
        [this](QPoint) { PanelGOBNameDragDrop(); });
    // A drop on either list runs the matching button's handler. The position is ignored, since the
    // handler works on the source list as a whole and not on a dropped item.
    AcceptDrags(
        FileListBox1, [this](QWidget* source, QPoint) { return FileListBox1DragOver(source); },
        [this](QPoint) { GOBExtractClick(); });
    AcceptDrags(
        GOBDirList, [this](QWidget* source, QPoint) { return GOBDirListDragOver(source); },
        [this](QPoint) { GOBAddClick(); });
}

void TGOBWindow::FormCreate(const std::vector<std::string>& arguments)
{
    LoadSuiteSettings();
    // Guarded by itself, so that an unreadable working directory doesn't keep the archive on the
    // command line from being opened.
    Guarded(this, [this] { ShowWorkingDirectory(); });
    if (arguments.size() == 1) {
        GOBBrowseGOB.FileName = MatchCaseOnDisk(arguments.front());
        ReportGobResult(this, OpenGobArchive(GOBBrowseGOB.FileName));
    } else if (arguments.size() > 1) {
        ShowError(this, "GOB File Manager handles only ONE GOB at a time");
    }
}

void TGOBWindow::ShowWorkingDirectory()
{
    const std::string directory = WorkingDirectory();
    try {
        DirectoryListBox1->SetDirectory(directory);
    } catch (const FileError&) {
        // The substitute is set before the error is passed on, so the browser has a directory to
        // show while the caller deals with it.
        DirectoryListBox1->SetDirectory(NearestReadableDirectory(directory));
        throw;
    }
}

void TGOBWindow::GOBBrowseClick()
{
    if (GOBBrowseGOB.Execute(this))
        ReportGobResult(this, OpenGobArchive(GOBBrowseGOB.FileName));
}

void TGOBWindow::GOBCreateClick()
{
    if (!GOBCreateSaveDialog.Execute(this))
        return;
    CreateGobFile(GOBCreateSaveDialog.FileName);
    // A new archive has no entries, so the list is emptied without a read.
    GOBDirList->SetItems({});
    SetCurrentGob(GOBCreateSaveDialog.FileName);
    Browser->Refresh();
}

void TGOBWindow::GOBDeleteClick()
{
    if (!AskYesNo(this, "Delete " + FromSystem(CurrentGob)))
        return;
    // An exception here skips the rest, and the window goes on showing the archive as open.
    DeleteFile(CurrentGob);
    GOBDirList->SetItems({});
    SetCurrentGob("");
    Browser->Refresh();
}

void TGOBWindow::GOBInfoClick()
{
    GOBDIRWindow->Execute(CurrentGob);
}

void TGOBWindow::GOBAddClick()
{
    const Hourglass hourglass;
    // Guarded inside the handler, so that the entries are read again after a failure too and the
    // list shows what the archive holds now. GOBRemoveClick does the same.
    Guarded(this, [this] {
        AddGobFiles(DirectoryListBox1->Directory(), CurrentGob, *FileListBox1, ProgressBar, User);
    });
    ReloadEntries();
}

void TGOBWindow::GOBExtractClick()
{
    const Hourglass hourglass;
    ExtractGobFiles(DirectoryListBox1->Directory(), CurrentGob, *GOBDirList, ProgressBar, User);
    // Extracting puts files into the browsed directory and leaves the archive's entries alone, so
    // only the browser needs refreshing.
    Browser->Refresh();
}

void TGOBWindow::GOBRemoveClick()
{
    const Hourglass hourglass;
    Guarded(this, [this] { RemoveGobFiles(CurrentGob, *GOBDirList, ProgressBar); });
    ReloadEntries();
}

void TGOBWindow::BNRefreshClick()
{
    Browser->Refresh();
}

void TGOBWindow::FileNameEditKeyPress()
{
    Browser->ApplyFilePath(FileNameEdit->text());
}

bool TGOBWindow::PanelGOBNameDragOver(const QWidget* source) const
{
    // The name in the edit field decides, in whatever case: `levels.gob` and `LEVELS.GOB` are
    // accepted, `levels.txt` is refused.
    return source == FileListBox1 &&
           EqualsIgnoringCase(ExtensionOf(ToSystem(FileNameEdit->text())), ".GOB");
}

void TGOBWindow::PanelGOBNameDragDrop()
{
    const std::string path = Browser->NamedFile();
    if (OpenGobArchive(path) != GobResult::Ok)
        ShowMessage(this, FromSystem(path), "GOB File Manager cannot open GOB",
                    QMessageBox::NoIcon);
}

bool TGOBWindow::FileListBox1DragOver(const QWidget* source) const
{
    return source == GOBDirList;
}

bool TGOBWindow::GOBDirListDragOver(const QWidget* source) const
{
    // Without an open archive there is nothing to add the files to, so the drop is refused.
    return source == FileListBox1 && !CurrentGob.empty();
}

GobResult TGOBWindow::OpenGobArchive(const std::string& path)
{
    // Loading comes first, because a failed load leaves the list as it was and the current path
    // must then stay as well.
    const GobResult result = LoadEntries(path);
    if (result == GobResult::Ok)
        SetCurrentGob(path);
    return result;
}

void TGOBWindow::SetCurrentGob(const std::string& path)
{
    CurrentGob = path;
    const bool isOpen = !path.empty();
    PanelGOBName->setText(FromSystem(FileNameOf(path)));
    // An open archive without entries shows 0, while no archive shows an empty panel.
    PanelGOBEntries->setText(isOpen ? QString::number(GOBDirList->Items().size()) : QString());
    SetHint(PanelGOBName, (isOpen ? FromSystem(path) : "GOB Name") + ' ',
            " Name of the currently selected GOB file");
    SetEnabled({GOBDelete, GOBInfo, GOBAdd, GOBExtract, GOBRemove}, isOpen);
}

GobResult TGOBWindow::LoadEntries(const std::string& path)
{
    const Hourglass hourglass;
    std::vector<std::string> names;
    const GobResult result = ReadGobDirectory(path, names);
    // Any other result drops the names that were read and keeps the items already in the list.
    if (result == GobResult::Ok)
        GOBDirList->SetItems(SortedIgnoringCase(std::move(names)));
    return result;
}

void TGOBWindow::ReloadEntries()
{
    const GobResult result = LoadEntries(CurrentGob);
    // The path is unchanged, so only the count needs setting. It is taken from the list, and after
    // a failed read both still show the last good one.
    PanelGOBEntries->setNum(static_cast<int>(GOBDirList->Items().size()));
    ReportGobResult(this, result);
}

} // namespace kelvor
