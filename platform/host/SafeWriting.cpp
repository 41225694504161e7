/*
 * Writes new content under a temporary name and renames it over the target, so the target holds
 * either its old bytes or all of the new ones. Until Kept is set, the destructor deletes the
 * created file, which also covers an exception on the way.
 */
#include "platform/host/SafeWriting.h"

#include "platform/host/Paths.h"

#include <random>

namespace kelvor {
namespace {

// Beside the target, because a rename can't leave its file system.
std::string TemporaryPathFor(const std::string& target)
{
    return JoinPath(DirectoryOf(target), ".kelvor-" + std::to_string(std::random_device()()));
}

} // namespace

NewFile::NewFile(const std::string& path, const std::string& reportedPath)
    : OutputFile(path, reportedPath), CreatedPath(path)
{
}

NewFile::~NewFile()
{
    if (!Kept)
        DeleteFileQuietly(CreatedPath);
}

void NewFile::Keep()
{
    Close();
    Kept = true;
}

void NewFile::MoveOver(const std::string& target)
{
    // The data goes to disk before the rename, or a crash could leave the target's name on
    // incomplete content.
    Sync();
    Close();
    RenameReplacing(CreatedPath, target);
    Kept = true;
    SyncDirectory(DirectoryOf(target));
}

ReplacementFile::ReplacementFile(const std::string& target)
    : ReplacementFile(target, TemporaryPathFor(target))
{
}

ReplacementFile::ReplacementFile(const std::string& target, const std::string& temporaryPath)
    : NewFile(temporaryPath, target)
{
    // If a check below throws, the NewFile base is already built and its destructor deletes the
    // temporary file.
    const auto old = LinkStatusOf(target);
    if (!old || old->IsLink())
        return;
    old->RequireRegular(target);
    RequireWritable(target);
    TakePermissionsOf(*old);
}

void SaveWholeFile(const std::string& path, std::string_view bytes)
{
    // Without FollowLinks the rename would replace the link itself.
    ReplacementFile file(FollowLinks(path));
    file.Write(bytes);
    file.Commit();
}

} // namespace kelvor
