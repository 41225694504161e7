/*
 * Drives the main window of a script editor around one INFDocument, of which the memo shows a
 * single entry at a time. Changes to the script go through Edit, which hands a routine the
 * document, the memo and this window as receiver of warnings, then refreshes the entry list. Text
 * typed in the memo reaches the document when it is committed, so actions that need the whole
 * script commit first. ReadScript replaces the document, enables the controls and then looks for
 * sector names, which the script can do without.
 */
#include "inf_editor/forms/Infedit.h"

#include "inf_editor/script/ItemCount.h"
#include "inf_editor/script/Reader.h"
#include "inf_editor/script/SectorList.h"
#include "platform/desktop/Cursor.h"
#include "platform/desktop/Messages.h"
#include "platform/host/Directory.h"
#include "platform/host/FileSystem.h"
#include "platform/host/Paths.h"

#include <QFontDialog>
#include <QScopeGuard>

namespace kelvor {
namespace {

// What a key types when it is released with Ctrl held. The press of Ctrl+M has broken the line.
const QMap<int, std::string_view> CtrlKeyTexts = {
    {Qt::Key_A, "\r\n        adjoin: "}, {Qt::Key_D, "done"},      {Qt::Key_G, "goto_stop "},
    {Qt::Key_M, "        message: "},    {Qt::Key_N, "next_stop"}, {Qt::Key_P, "prev_stop"},
    {Qt::Key_S, "\r\n      stop: "},
};

} // namespace

template <class Routine, class... Arguments>
auto TINFWindow::Edit(Routine routine, const Arguments&... arguments)
{
    // The guard runs as the function is left, by return or by exception, so the list matches
    // whatever state the routine has reached. The items are set before the index, which refers to
    // the new list.
    const QScopeGuard showEntries([this] {
        CBItems->SetItems(Document.EntryTexts());
        CBItems->setCurrentIndex(static_cast<int>(Document.CurrentItem));
    });
    return routine(ItemEditor{Document, *MemoItem, *this}, arguments...);
}

TINFWindow::TINFWindow(const std::string& settingsPath) : TSuiteWindow(InfEditor, settingsPath)
{
    MakeControls();
    // These are all the keys that MemoItemKeyUp acts on with Ctrl held; a key added there has to
    // be reserved here as well.
    MemoItem->ReserveCtrlKeys(CtrlKeyTexts.keys() << Qt::Key_K << Qt::Key_Return << Qt::Key_Enter);
    Guarded(this, [this] { FormCreate(); });
}

void TINFWindow::OpenCommandLineFile(const std::vector<std::string>& arguments)
{
    // With several arguments none is opened; with no arguments the window starts empty and says
    // nothing.
    if (arguments.size() > 1)
        ShowError(this, "INF Editor handles only ONE INF at a time");
    if (arguments.size() != 1)
        return;

    INFOpenINF.FileName = MatchCaseOnDisk(arguments.front());
    if (FileExists(INFOpenINF.FileName))
        Guarded(this, [this] { ReadScript(INFOpenINF.FileName); });
    else
        ShowError(this, "File does not exist");
}

void TINFWindow::FormCreate()
{
    LoadSuiteSettings();
    BackupMethod = static_cast<std::int16_t>(IniFile.ReadInteger("BACKUP", "Method", 0));
    Author = {.AuthorName = IniFile.ReadString("REGISTRATION", "Name", " "),
              .AuthorEmail = IniFile.ReadString("REGISTRATION", "email", " ")};
}

bool TINFWindow::FormKeyUp(int key)
{
    // Until a script has been loaded there is nothing to save, so F2 goes to the base class like
    // the other keys.
    if (key != Qt::Key_F2 || !Document.FileLoaded)
        return TSuiteWindow::FormKeyUp(key);
    SpeedButtonSaveClick();
    return true;
}

bool TINFWindow::FormCloseQuery()
{
    return OfferToSave("File has changed. Do you want to save it before quitting ?");
}

void TINFWindow::FormClose()
{
    if (!Document.SectorListFileName.empty())
        DeleteFileQuietly(Document.SectorListFileName);
    FindDialog1->close();
    ReplaceDialog1->close();
    TSuiteWindow::FormClose();
}

void TINFWindow::SpeedButtonOpenClick()
{
    // The question about saving comes after a file has been chosen, so cancelling the file dialog
    // doesn't ask it. Cancelling either one keeps the current script.
    if (INFOpenINF.Execute(this) &&
        OfferToSave("File has changed. Do you want to save it before opening another ?"))
        ReadScript(INFOpenINF.FileName);
}

void TINFWindow::SpeedButtonSaveClick()
{
    const Hourglass hourglass;
    Edit(SaveINFFile, Author);
}

void TINFWindow::SpeedButtonFindClick()
{
    FindDialog1->Execute();
}

void TINFWindow::SpeedButtonREplaceClick()
{
    ReplaceDialog1->Execute();
}

void TINFWindow::SpeedButtonNewItemClick()
{
    RunSpeedWriter(true);
}

void TINFWindow::SpeedButtonDeleteItemClick()
{
    if (!Edit(DeleteCurrentItem))
        ShowMessage(this, "You cannot delete the header !", "INF Editor", QMessageBox::Warning);
}

void TINFWindow::SpeedButtonReorderClick()
{
    // Committing first lets the dialog list the entries with the latest typing, and the order it
    // returns refers to those same entries.
    Edit(CommitMemoItem);
    if (const auto order = INFReorder->Execute(Document.EntryTexts()))
        Edit(ApplyOrder, *order);
}

void TINFWindow::SpeedButtonRecalcClick()
{
    const auto choice = NumITEMS->Execute();
    if (!choice)
        return;
    // Rereading the saved file replaces Document, so the count taken below comes from the fresh
    // parse. The first choice skips this and uses the count of the document as it stands.
    if (choice->From == ItemCountChoice::Reparsed) {
        SpeedButtonSaveClick();
        ReadScript(Document.INFFileName);
    }
    const bool isGiven = choice->From == ItemCountChoice::Given;
    Edit(SetItemsCount, isGiven ? choice->GivenCount : TrackedItemCount(Document));
}

void TINFWindow::SBFontClick()
{
    // The font as it is shown: the dialog would take any font for a family that isn't installed.
    const QFontInfo shown = CBItems->fontInfo();
    QFont font(shown.family(), shown.pointSize());
    font.setStyleName(shown.styleName());
    QFontDialog dialog(font, this);
    dialog.setObjectName("FontDialog1");
    if (dialog.exec() == QDialog::Accepted)
        SetEditingFont(dialog.selectedFont());
}

void TINFWindow::CBItemsChange()
{
    Edit(ChooseEntry, CBItems->currentIndex());
}

void TINFWindow::CBSecListClick()
{
    MemoItem->ReplaceSelection(CBSecList->ChosenText());
}

void TINFWindow::CBKeywordsClick()
{
    MemoItem->ReplaceSelection(CBKeywords->ChosenText());
}

void TINFWindow::MemoItemExit()
{
    Edit(CommitMemoItem);
}

void TINFWindow::MemoItemKeyUp(int key, Qt::KeyboardModifiers modifiers)
{
    if (!modifiers.testFlag(Qt::ControlModifier))
        return;
    // Ctrl+Enter opens the SpeedWriter for the current entry, while the toolbar command opens it
    // for a new item.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        RunSpeedWriter(false);
    else if (key == Qt::Key_K)
        CBKeywords->setFocus();
    else if (CtrlKeyTexts.contains(key))
        MemoItem->ReplaceSelection(CtrlKeyTexts[key]);
}

void TINFWindow::WarnDubious(const std::string& line, const std::string& replacement)
{
    INFWarning->Execute(line, replacement);
}

void TINFWindow::WarnLinesCut()
{
    ShowWarning(this, "Lines longer than 255 characters have been cut.");
}

void TINFWindow::ReadScript(const std::string& path)
{
    const Hourglass hourglass;
    const QScopeGuard clearStatus([this] { SP_Text->clear(); });
    SP_Text->ShowProgress("Parsing INF file...");
    // The path may be Document's own INFFileName, as it is when the count is reparsed, so this
    // assignment can change it. The code below uses the name in the new document instead.
    Document = ParseINFFile(path, *this);

    const std::string& fileName = Document.INFFileName;
    PanelINFName->setText(FromSystem(FileNameOf(fileName)));
    SetHint(PanelINFName, FromSystem(fileName) + ' ', " Name of the currently selected INF file");
    Edit(ShowEntry, 0);
    SetEnabled(ScriptControls, true);

    // The old names are cleared first, so that a failure below can't leave another script's
    // sectors in the list.
    CBSecList->SetItems({});
    // This step has its own guard because the script is already open and stays usable without
    // sector names; the list is then disabled.
    Guarded(this, [this] { PrepareSectorList(); });
    CBSecList->setEnabled(!Document.SectorListFileName.empty());
}

void TINFWindow::PrepareSectorList()
{
    const auto source = FindSectorList(Document.INFFileName);
    if (!source)
        return ShowWarning(this, "Cannot find Sector list file or .LEV .");
    // A LEV path means the list file has to be generated before it can be loaded; otherwise the
    // file found is used as it is.
    if (!source->LevPath.empty()) {
        SP_Text->ShowProgress("Generating Sector List (parsing LEV file) ...");
        BuildSectorList(*source);
    }
    CBSecList->SetItems(LoadSectorList(source->ListPath));
    // The name is set last, once the list has loaded, because ReadScript takes a name here as the
    // sign that the list can be enabled.
    Document.SectorListFileName = source->ListPath;
}

bool TINFWindow::OfferToSave(const QString& question)
{
    // Text still in the memo has to be committed before FileModified is tested, or the latest
    // typing wouldn't count as a change.
    Edit(CommitMemoItem);
    if (!Document.FileModified)
        return true;
    const QMessageBox::StandardButton answer = AskYesNoCancel(this, question);
    // An exception from saving passes through to the caller, so it doesn't go on to discard the
    // script.
    if (answer == QMessageBox::Yes)
        SpeedButtonSaveClick();
    return answer == QMessageBox::Yes || answer == QMessageBox::No;
}

void TINFWindow::RunSpeedWriter(bool newItemMode)
{
    // The mode has to be set before the form runs, because its FormActivate reads it from the
    // document.
    Document.NewItemMode = newItemMode;
    if (const auto choices = INFSpeedWriter->Execute(Document))
        Edit(WriteSpeedText, *choices);
}

} // namespace kelvor
