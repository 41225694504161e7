// The linked controls with which the user walks through the file system.
#pragma once

#include "platform/desktop/DirectoryListBox.h"
#include "platform/desktop/ListBox.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace kelvor {

// Its items are the files' real names; it shows them in lower case.
class FileListBox : public ListBox {
public:
    FileListBox() : ListBox(ExtendedSelection) {}

protected:
    QString ShownText(const std::string& item) const override;
};

struct FileFilter {
    QString Description;
    QString Masks;
};

// Keeps its controls in step. It never changes the program's working directory.
class FileBrowser : public QObject {
public:
    struct Controls {
        FileListBox* FileList;
        DirectoryListBox* DirectoryList;
        QLabel* DirectoryLabel;
        QLineEdit* NameEdit; // shows the masks, or the file that was clicked last
        QComboBox* DriveBox; // the root, the home directory and the mounted volumes
        QComboBox* FilterBox;
    };

    FileBrowser(const Controls& controls, const QList<FileFilter>& filters);

    // Reads the directory's files again; leaves none selected.
    void Refresh();
    // Takes the text for a directory to go to, for masks or for a file to select; the last two
    // may follow a directory.
    void ApplyFilePath(const QString& text);
    // The real path of the file that the name edit names.
    std::string NamedFile() const;

private:
    void AddDrives();
    void ShowDirectory();
    void ShowDrive();
    void ShowClickedFile();
    void ChooseDrive();
    void ChooseFilter();
    void SelectFile(const std::string& path);

    Controls Linked;
    std::string Masks;
    std::string ClickedName;
};

} // namespace kelvor
