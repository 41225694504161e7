/*
 * Copies the selected entries of an archive into files in a directory. `ExtractGobFiles` walks the
 * archive's directory and gives each matching entry to one `Extractor`, which holds the open
 * archive, an index of the files already present and the progress. A new file is kept once its
 * data is complete, while an existing one is replaced only with the user's consent. A failure with
 * one entry becomes a line in the final report, and the others go on.
 */
#include "gob_manager/archive/GobArchive.h"

#include "gob_manager/archive/Transfer.h"
#include "platform/host/Directory.h"
#include "platform/host/Paths.h"
#include "platform/host/SafeWriting.h"

namespace kelvor {
namespace {

// Without any directory or drive, so that no entry can lead out of the destination. Empty when
// that leaves no name for a file.
std::string FileNameFor(const GobEntry& entry)
{
    const std::string name = entry.NameText();
    // Without a separator `find_last_of` returns `npos`, and adding 1 wraps to 0, which takes the
    // whole name. "C:\DIR\A.BM" gives "A.BM", and "DIR\" gives an empty name.
    const std::string fileName = name.substr(name.find_last_of(GobEntry::PathSeparators) + 1);
    return fileName == "." || fileName == ".." ? "" : fileName;
}

class Extractor {
public:
    Extractor(InputFile& archive, const std::string& directory, GaugeRun& progress,
              TransferUser& user)
        : Archive(archive), ArchiveLength(archive.Length()), Directory(directory),
          ExistingFiles(directory), Progress(progress), User(user)
    {
    }

    // False when the entry is passed over; throws when it can't be written.
    bool Extract(const GobEntry& entry)
    {
        const std::string name = FileNameFor(entry);
        if (name.empty())
            return false;
        const std::optional<std::string> existingName = ExistingFiles.Find(name);
        // Uses the spelling found on disk where there is one, so that the existing file is the one
        // replaced.
        const std::string target = JoinPath(Directory, existingName.value_or(name));
        // Checked before a file is created or a question asked, so a damaged entry leaves the
        // destination as it was.
        if (!entry.LiesWithin(ArchiveLength))
            throw FileError(target, "The entry's data lies outside the archive");
        if (existingName)
            return Overwrite(target, entry);

        NewFile file(target);
        CopyData(entry, file);
        file.Keep();
        // A later entry of the same name now counts as meeting an existing file and goes through
        // `Overwrite`, with its question.
        ExistingFiles.Add(name);
        return true;
    }

private:
    bool Overwrite(const std::string& target, const GobEntry& entry)
    {
        // Comes before the question, since no answer could allow it: the entry's data would take
        // the place of the archive.
        if (IsTheArchive(target))
            throw FileError(target, "This is the archive itself");
        if (!User.Confirm("Overwrite " + target))
            return false;

        ReplacementFile file(target);
        CopyData(entry, file);
        Progress.Await([&] { file.Commit(); });
        return true;
    }

    // The archive's own file, or the symbolic link through which it was opened.
    bool IsTheArchive(const std::string& target) const
    {
        const auto status = LinkStatusOf(target);
        const auto opened = LinkStatusOf(Archive.Path());
        return status && (status->IsSameFileAs(Archive.Status()) ||
                          (opened && status->IsSameFileAs(*opened)));
    }

    void CopyData(const GobEntry& entry, OutputFile& file)
    {
        Archive.Seek(entry.Offset);
        Progress.Copy(Archive, file, entry.Length);
    }

    InputFile& Archive;
    std::int64_t ArchiveLength;
    std::string Directory;
    FileNameIndex ExistingFiles;
    GaugeRun& Progress;
    TransferUser& User;
};

} // namespace

void ExtractGobFiles(const std::string& directory, const std::string& archivePath,
                     const SelectableList& entryList, ProgressGauge* gauge, TransferUser& user)
{
    const SelectedNames selected(entryList);
    if (selected.Count() == 0)
        return;

    GaugeRun progress(gauge, selected.Count());
    InputFile archive(archivePath);
    Extractor extractor(archive, directory, progress, user);
    std::string failures;
    // The directory is read once, outside the `try`, so an unreadable archive ends the whole call
    // instead of adding a line to the report.
    for (const GobEntry& entry : ReadEntries(archive)) {
        try {
            if (selected.Match(entry) && extractor.Extract(entry))
                progress.Step();
        } catch (const FileError& error) {
            failures += '\n' + std::string(error.what());
        }
    }
    if (!failures.empty())
        user.Report("These files could not be extracted:" + failures);
}

} // namespace kelvor
