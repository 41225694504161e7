/*
 * Changes an archive by writing a new one under its name while the old one waits as a backup. The
 * `GobRebuild` constructor opens and reads the old archive; `Run` checks the change, renames,
 * writes through `GobWriter`, and then deletes the backup or, after a failure, puts it back.
 * `Source` stays open across the rename, so the old data can still be read. The directory's
 * records gather in a scratch file, because they belong behind data whose offsets are known only
 * as it is written.
 */
#include "gob_manager/archive/GobRebuild.h"

#include "platform/host/Paths.h"
#include "platform/host/SafeWriting.h"

namespace kelvor {
namespace {

const RebuildPaths& RequireFreeTemporaryNames(const RebuildPaths& paths)
{
    // An archive with such a name would be its own backup or scratch file.
    if (paths.IsTemporaryName(FileNameOf(paths.Archive)))
        throw FileError(paths.Archive, "An archive that is named like a temporary file can't be "
                                       "changed. Rename it first.");
    // Only the backup is refused. A leftover scratch file holds nothing but directory records, and
    // `WriteNewArchive` deletes it.
    if (LinkStatusOf(paths.Backup))
        throw FileError(paths.Backup, "This file may hold the archive of an interrupted change. "
                                      "Rename or delete it first.");
    return paths;
}

// Writes an archive entry by entry. Unless `Finish` succeeds, neither of its files stays.
class GobWriter {
public:
    GobWriter(const RebuildPaths& paths, const FileStatus& oldArchive)
        : Archive(paths.Archive), Scratch(paths.Scratch)
    {
        Archive.TakePermissionsOf(oldArchive);
        // The header points at no directory until the end, so half an archive never opens.
        Archive.Write(Encode(GobHeader{.DirOffset = -1}));
    }

    // Takes the entry's data from the current position of `source`.
    void Append(GobEntry entry, InputFile& source, GaugeRun& progress)
    {
        // The entry arrives with its old offset or none, so it gets the new one before it is
        // encoded. The first lands at 8, and if it has 100 bytes, the next lands at 108.
        entry.Offset = GetFilePosition(Archive);
        Scratch.Write(Encode(entry));
        progress.Copy(source, Archive, entry.Length);
        ++EntryCount;
    }

    void Finish()
    {
        // Taken before the count is written, as the directory begins with that count.
        const GobHeader header{.DirOffset = GetFilePosition(Archive)};
        Archive.Write(EncodeInt32(EntryCount));
        Scratch.Close();
        InputFile records(Scratch.Path());
        CopyBytes(records, Archive, GetFileLength(records));
        GetFilePosition(Archive); // throws if files have grown too much since they were measured

        Archive.Seek(0);
        Archive.Write(Encode(header));
        // `Run` deletes the backup after this returns, so the new archive's contents and then its
        // directory entry must have reached the disk first.
        Archive.Sync();
        Archive.Keep();
        SyncDirectory(DirectoryOf(Archive.Path()));
    }

private:
    NewFile Archive;
    NewFile Scratch;
    std::int32_t EntryCount = 0;
};

} // namespace

// Follows links first, so that the file behind a link is changed, the link stays, and the
// temporary files lie beside the real archive.
RebuildPaths::RebuildPaths(const std::string& archivePath)
    : Archive(FollowLinks(archivePath)), Backup(WithExtension(Archive, ".~B~")),
      Scratch(WithExtension(Archive, ".~D~"))
{
}

bool RebuildPaths::Include(const std::string& path) const
{
    // The temporary files may not exist yet, so they are recognised by name and directory and not
    // by identity.
    return AreSameFile(path, Archive) || (IsTemporaryName(FileNameOf(path)) &&
                                          AreSameFile(DirectoryOf(path), DirectoryOf(Archive)));
}

bool RebuildPaths::IsTemporaryName(const std::string& fileName) const
{
    // Some file systems, like DOS's own, don't tell the cases apart.
    return EqualsIgnoringCase(fileName, FileNameOf(Backup)) ||
           EqualsIgnoringCase(fileName, FileNameOf(Scratch));
}

GobRebuild::GobRebuild(const RebuildPaths& paths)
    : Paths(RequireFreeTemporaryNames(paths)), Source(Paths.Archive), SourceStatus(Source.Status()),
      Entries(ReadEntries(Source))
{
    RequireWritable(Paths.Archive);
}

void GobRebuild::Run(const std::vector<GobEntry>& kept, const std::vector<AddedFile>& added,
                     GaugeRun& progress)
{
    // Comes before the rename, so that a refusal leaves nothing to put back.
    RequirePossible(kept, added);
    // Refuses to replace, in case a file has taken the backup's name since the constructor looked.
    RenameWithoutReplacing(Paths.Archive, Paths.Backup);
    try {
        WriteNewArchive(kept, added, progress);
    } catch (const std::exception& error) {
        // The writer inside `WriteNewArchive` has been destroyed by now and its unfinished archive
        // with it, so the old name is free again.
        RestoreBackup(error);
        throw;
    }
    DeleteFile(Paths.Backup);
    Source.CloseInBackground();
}

void GobRebuild::RequirePossible(const std::vector<GobEntry>& kept,
                                 const std::vector<AddedFile>& added) const
{
    // The user may have taken any time over the questions.
    const auto current = StatusOf(Paths.Archive);
    if (!current || !current->IsUnchangedSince(SourceStatus))
        throw FileError(Paths.Archive, "Another program has changed the archive meanwhile");

    // Starts with the 8 bytes of the header and 4 of the count; each entry adds 21 and its data. A
    // single entry of 100 bytes makes 133. The sum is kept in 64 bits so that it can exceed the
    // limit without overflowing.
    std::int64_t size = GobHeader::Size + Int32Size;
    for (const GobEntry& entry : kept) {
        if (!entry.LiesWithin(SourceStatus.Size()))
            throw FileError(Paths.Archive, "The data of " + entry.NameText() +
                                               " lies outside the archive. Remove it first.");
        size += std::int64_t{GobEntry::Size} + entry.Length;
    }
    for (const AddedFile& file : added)
        size += GobEntry::Size + InputFile(file.Path).Length();
    if (size > MaxGobSize)
        throw FileError(Paths.Archive, "The archive would grow to 2 GiB or more");
}

void GobRebuild::WriteNewArchive(const std::vector<GobEntry>& kept,
                                 const std::vector<AddedFile>& added, GaugeRun& progress)
{
    DeleteFileQuietly(Paths.Scratch); // an interrupted change may have left it
    GobWriter writer(Paths, SourceStatus);
    for (const GobEntry& entry : kept) {
        Source.Seek(entry.Offset);
        writer.Append(entry, Source, progress);
        progress.Step();
    }
    for (const AddedFile& file : added) {
        InputFile data(file.Path);
        GobEntry entry{.Length = GetFileLength(data)};
        // Copies at most 12 bytes into a zeroed array of 13, so a NUL remains at the end.
        file.EntryName.copy(entry.Name.data(), GobEntry::MaxNameLength);
        writer.Append(entry, data, progress);
        progress.Step();
    }
    progress.Await([&] { writer.Finish(); });
}

void GobRebuild::RestoreBackup(const std::exception& cause) const
{
    try {
        RenameWithoutReplacing(Paths.Backup, Paths.Archive);
    } catch (const FileError& error) {
        // This exception replaces the one that `Run` would have thrown again, so it carries that
        // one's text along with the place of the old archive.
        throw FileError(error, cause.what() +
                                   std::string("\nThe old archive could not be put back. "
                                               "It is whole in ") +
                                   Paths.Backup);
    }
}

} // namespace kelvor
