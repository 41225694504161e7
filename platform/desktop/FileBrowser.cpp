#include "platform/desktop/FileBrowser.h"

#include "platform/desktop/Messages.h"
#include "platform/desktop/Widgets.h"
#include "platform/host/Ascii.h"
#include "platform/host/Directory.h"
#include "platform/host/FileError.h"
#include "platform/host/FileSystem.h"
#include "platform/host/Paths.h"

#include <QDir>
#include <QStorageInfo>

namespace kelvor {
namespace {

QString ShownFileName(const std::string& name)
{
    return FromSystem(LowerCase(name));
}

// The system's own mounts hold nothing of the user's.
bool IsUserVolume(const QStorageInfo& volume)
{
    const QString root = volume.rootPath() + '/';
    const bool isSystemMount = root.startsWith("/dev/") || root.startsWith("/proc/") ||
                               root.startsWith("/sys/") || root.startsWith("/snap/") ||
                               (root.startsWith("/run/") && !root.startsWith("/run/media/"));
    return !isSystemMount && DirectoryExists(ToSystem(root));
}

} // namespace

QString FileListBox::ShownText(const std::string& item) const
{
    return ShownFileName(item);
}

FileBrowser::FileBrowser(const Controls& controls, const QList<FileFilter>& filters)
    : QObject(controls.FileList), Linked(controls), Masks(ToSystem(filters.first().Masks))
{
    for (const FileFilter& filter : filters)
        Linked.FilterBox->addItem(filter.Description, filter.Masks);
    AddDrives();
    Linked.NameEdit->setText(FromSystem(Masks));

    const auto link = [this](auto* control, auto signal, void (FileBrowser::*handler)()) {
        connect(control, signal, this,
                [=, this] { Guarded(control->window(), [&] { (this->*handler)(); }); });
    };
    link(Linked.DirectoryList, &DirectoryListBox::DirectoryChanged, &FileBrowser::ShowDirectory);
    link(Linked.FileList, &ListBox::Clicked, &FileBrowser::ShowClickedFile);
    link(Linked.DriveBox, &QComboBox::activated, &FileBrowser::ChooseDrive);
    link(Linked.FilterBox, &QComboBox::activated, &FileBrowser::ChooseFilter);
}

void FileBrowser::Refresh()
{
    ClickedName.clear();
    Linked.NameEdit->setText(FromSystem(Masks));
    Linked.FileList->SetItems({}); // no old names may stay if the directory can't be read

    std::vector<std::string> names = ListFiles(Linked.DirectoryList->Directory());
    std::erase_if(names, [this](const std::string& name) { return !MatchesMasks(name, Masks); });
    Linked.FileList->SetItems(std::move(names));
}

void FileBrowser::ApplyFilePath(const QString& text)
{
    const std::string path =
        MatchCaseOnDisk(AbsolutePath(ToSystem(text), Linked.DirectoryList->Directory()));
    if (DirectoryExists(path)) {
        Linked.DirectoryList->SetDirectory(path);
    } else if (FileExists(path)) {
        SelectFile(path);
    } else if (HasWildcards(FileNameOf(path)) && DirectoryExists(DirectoryOf(path))) {
        Masks = FileNameOf(path);
        Linked.DirectoryList->SetDirectory(DirectoryOf(path));
    } else {
        throw FileError(path, ENOENT);
    }
}

std::string FileBrowser::NamedFile() const
{
    const std::string& directory = Linked.DirectoryList->Directory();
    // Two rows can show the same text, so the row that was clicked decides.
    if (Linked.NameEdit->text() == ShownFileName(ClickedName))
        return JoinPath(directory, ClickedName);
    return MatchCaseOnDisk(JoinPath(directory, ToSystem(Linked.NameEdit->text())));
}

void FileBrowser::AddDrives()
{
    QStringList drives = {QDir::rootPath(), QDir::homePath()};
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (IsUserVolume(volume))
            drives.append(volume.rootPath());
    }
    drives.removeDuplicates();
    for (const QString& drive : drives)
        Linked.DriveBox->addItem(Icon("drive"), drive);
    Linked.DriveBox->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
}

void FileBrowser::ShowDirectory()
{
    Linked.DirectoryLabel->setText(FromSystem(Linked.DirectoryList->Directory()));
    ShowDrive();
    Refresh();
}

void FileBrowser::ShowDrive()
{
    const std::string& directory = Linked.DirectoryList->Directory();
    // The root is always a drive, so the search ends.
    int drive = -1;
    for (std::string above = directory; drive < 0; above = DirectoryOf(above))
        drive = Linked.DriveBox->findText(FromSystem(above));
    Linked.DriveBox->setCurrentIndex(drive);
}

void FileBrowser::ShowClickedFile()
{
    const int row = Linked.FileList->currentIndex().row();
    if (row < 0)
        return;
    ClickedName = Linked.FileList->Items()[row];
    Linked.NameEdit->setText(ShownFileName(ClickedName));
}

void FileBrowser::ChooseDrive()
{
    const std::string drive = ToSystem(Linked.DriveBox->currentText());
    ShowDrive(); // the box must name the old drive if the new one can't be read
    Linked.DirectoryList->SetDirectory(drive);
}

void FileBrowser::ChooseFilter()
{
    Masks = ToSystem(Linked.FilterBox->currentData().toString());
    Refresh();
}

void FileBrowser::SelectFile(const std::string& path)
{
    Linked.DirectoryList->SetDirectory(DirectoryOf(path));
    const std::vector<std::string>& names = Linked.FileList->Items();
    const auto found = std::ranges::find(names, FileNameOf(path));
    if (found == names.end())
        throw FileError(path, "The file list doesn't show this file");
    Linked.FileList->SetItemIndex(static_cast<int>(found - names.begin()));
    ShowClickedFile();
}

} // namespace kelvor
