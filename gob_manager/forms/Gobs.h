// The manager's main window: a file-system browser beside the entries of the open archive.
// GobsLayout.cpp makes its controls; Gobs.cpp holds what they do.
#pragma once

#include "gob_manager/forms/GobMessages.h"
#include "gob_manager/forms/Gobdir.h"
#include "platform/desktop/FileBrowser.h"
#include "platform/desktop/FileDialog.h"
#include "platform/desktop/Gauge.h"
#include "suite/SuiteWindow.h"

namespace kelvor {

constexpr SuiteMember GobManager = {.Title = "GOB File Manager",
                                    .Icon = "gob-manager",
                                    .ComponentKey = "GOB  Manager",
                                    .PlacementLabel = "GOB Manager",
                                    .HelpFile = "KLV_GOB.HLP",
                                    .HelpTopic = "klvgob_help_title"};

class TGOBWindow : public TSuiteWindow {
public:
    // `arguments` is the command line without the program's name.
    TGOBWindow(const std::string& settingsPath, const std::vector<std::string>& arguments);

private:
    void MakeControls();
    QWidget* MakeSpeedBar();
    QLayout* MakeBrowserColumns();
    QLayout* MakeButtonColumn();
    QWidget* MakeEntryList();
    QWidget* MakeMainStatusBar();
    void ConnectHandlers();

    void FormCreate(const std::vector<std::string>& arguments);
    // When it can't be read, shows its nearest readable parent and throws.
    void ShowWorkingDirectory();
    void GOBBrowseClick();
    void GOBCreateClick();
    void GOBDeleteClick();
    void GOBInfoClick();
    void GOBAddClick();
    void GOBExtractClick();
    void GOBRemoveClick();
    void BNRefreshClick();
    void FileNameEditKeyPress();
    bool PanelGOBNameDragOver(const QWidget* source) const;
    void PanelGOBNameDragDrop();
    bool FileListBox1DragOver(const QWidget* source) const;
    bool GOBDirListDragOver(const QWidget* source) const;

    // Unless the result is `Ok`, the archive that was open stays open.
    GobResult OpenGobArchive(const std::string& path);
    // An empty path closes the archive.
    void SetCurrentGob(const std::string& path);
    GobResult LoadEntries(const std::string& path);
    void ReloadEntries();

    std::string CurrentGob;
    MessageBoxUser User{this};
    FileDialog GOBBrowseGOB{.Name = "GOBBrowseGOB",
                            .Kind = FileDialog::Open,
                            .Title = "Choose GOB file",
                            .Filter = "GOB Files (*.GOB)",
                            .DefaultExtension = ".gob",
                            .FileName = "*.gob"};
    FileDialog GOBCreateSaveDialog{.Name = "GOBCreateSaveDialog",
                                   .Kind = FileDialog::Save,
                                   .Title = "Create GOB file",
                                   .Filter = "GOB Files (*.GOB)",
                                   .DefaultExtension = ".gob",
                                   .FileName = "*.gob"};
    TGOBDIRWindow* GOBDIRWindow = new TGOBDIRWindow(this);

    Panel* PanelGOBEntries = nullptr;
    Panel* PanelGOBName = nullptr;
    FileListBox* FileListBox1 = nullptr;
    QLineEdit* FileNameEdit = nullptr;
    DirectoryListBox* DirectoryListBox1 = nullptr;
    FileBrowser* Browser = nullptr;
    QPushButton* BNRefresh = nullptr;
    QPushButton* GOBBrowse = nullptr;
    QPushButton* GOBCreate = nullptr;
    QPushButton* GOBDelete = nullptr;
    QPushButton* GOBInfo = nullptr;
    QPushButton* GOBAdd = nullptr;
    QPushButton* GOBExtract = nullptr;
    QPushButton* GOBRemove = nullptr;
    ListBox* GOBDirList = nullptr;
    Gauge* ProgressBar = nullptr;
};

} // namespace kelvor
