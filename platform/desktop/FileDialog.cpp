#include "platform/desktop/FileDialog.h"

#include "platform/desktop/Messages.h"
#include "platform/host/Directory.h"
#include "platform/host/FileError.h"
#include "platform/host/FileSystem.h"
#include "platform/host/Paths.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>

namespace kelvor {
namespace {

// Qt's own dialog, because a desktop's native one would match masks and names by case.
class CaseBlindDialog : public QFileDialog {
public:
    CaseBlindDialog(QWidget* owner, const FileDialog& settings)
        : QFileDialog(owner, settings.Title), Settings(settings)
    {
        setObjectName(settings.Name);
        setOptions(DontUseNativeDialog | DontConfirmOverwrite);
        setAcceptMode(settings.Kind == FileDialog::Save ? AcceptSave : AcceptOpen);
        setFileMode(AnyFile);
        setNameFilter(settings.Filter);
        setDirectory(FromSystem(AbsolutePath(DirectoryOf(settings.FileName), WorkingDirectory())));
        selectFile(FromSystem(FileNameOf(settings.FileName)));
    }

    std::string Chosen;

protected:
    void accept() override
    {
        if (!selectedFiles().isEmpty())
            Guarded(this, [this] { Choose(MatchCaseOnDisk(ToSystem(selectedFiles().first()))); });
    }

private:
    void Choose(std::string path)
    {
        if (DirectoryExists(path)) {
            setDirectory(FromSystem(path));
            return ClearTypedName();
        }
        if (HasWildcards(FileNameOf(path)) && !FileExists(path)) {
            setNameFilters({FromSystem(FileNameOf(path)), Settings.Filter});
            return ClearTypedName();
        }

        const bool opensAsTyped = Settings.Kind == FileDialog::Open && FileExists(path);
        if (ExtensionOf(path).empty() && !opensAsTyped)
            path = MatchCaseOnDisk(path + Settings.DefaultExtension);
        if (IsAcceptable(path)) {
            Chosen = path;
            QDialog::accept();
        }
    }

    void ClearTypedName()
    {
        auto* const edit = findChild<QLineEdit*>("fileNameEdit");
        if (!edit || !edit->completer())
            return;
        edit->clear();
        edit->completer()->setCompletionPrefix({});
        edit->completer()->popup()->hide();
    }

    bool IsAcceptable(const std::string& path)
    {
        if (FileExists(path))
            return Settings.Kind == FileDialog::Open || MayOverwrite(path);
        if (Settings.Kind == FileDialog::Open || !DirectoryExists(DirectoryOf(path)))
            throw FileError(path, ENOENT);
        return true;
    }

    bool MayOverwrite(const std::string& path)
    {
        RequireWritable(path);
        return AskYesNo(this, FromSystem(path) + " already exists.\nDo you want to replace it?");
    }

    const FileDialog& Settings;
};

} // namespace

bool FileDialog::Execute(QWidget* owner)
{
    CaseBlindDialog dialog(owner, *this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    FileName = dialog.Chosen;
    return true;
}

} // namespace kelvor
