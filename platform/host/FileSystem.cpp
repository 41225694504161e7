/*
 * Answers questions about paths and renames, deletes and resolves them. The questions built on
 * `stat` take any failure as "not there", while the changes throw `FileError` with the system's
 * reason, apart from the quiet deletion and the directory sync, which ignore it. A `FileStatus` is
 * a snapshot, so comparing two of them shows what happened between the calls.
 */
#include "platform/host/FileSystem.h"

#include "platform/host/FileError.h"
#include "platform/host/Paths.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace kelvor {

void FileStatus::RequireRegular(const std::string& path) const
{
    if (IsDirectory())
        throw FileError(path, EISDIR);
    if (!IsRegular())
        throw FileError(path, "Not a regular file");
}

bool FileStatus::IsSameFileAs(const FileStatus& other) const
{
    // Inode numbers are unique only within one device, so both have to match.
    return Facts.st_dev == other.Facts.st_dev && Facts.st_ino == other.Facts.st_ino;
}

bool FileStatus::IsUnchangedSince(const FileStatus& earlier) const
{
    // The nanoseconds tell apart two writes within the same second that leave the size as it was.
    return IsSameFileAs(earlier) && Size() == earlier.Size() &&
           ModificationTime() == earlier.ModificationTime() &&
           Facts.st_mtim.tv_nsec == earlier.Facts.st_mtim.tv_nsec;
}

std::optional<FileStatus> StatusOf(const std::string& path)
{
    struct stat facts;
    return stat(path.c_str(), &facts) == 0 ? std::optional(FileStatus(facts)) : std::nullopt;
}

std::optional<FileStatus> LinkStatusOf(const std::string& path)
{
    struct stat facts;
    return lstat(path.c_str(), &facts) == 0 ? std::optional(FileStatus(facts)) : std::nullopt;
}

bool FileExists(const std::string& path)
{
    const auto status = StatusOf(path);
    return status && status->IsRegular();
}

bool DirectoryExists(const std::string& path)
{
    const auto status = StatusOf(path);
    return status && status->IsDirectory();
}

bool AreSameFile(const std::string& a, const std::string& b)
{
    const auto first = StatusOf(a);
    const auto second = StatusOf(b);
    return first && second && first->IsSameFileAs(*second);
}

std::string FollowLinks(const std::string& path)
{
    constexpr int maxLinks = 40;
    std::filesystem::path current = path;
    // Follows up to 40 links; the extra round finds out whether the path behind the 40th is a link
    // again. A ring of links ends in `ELOOP` this way.
    for (int links = 0; links <= maxLinks; ++links) {
        std::error_code notALink;
        const std::filesystem::path target = std::filesystem::read_symlink(current, notALink);
        if (notALink)
            return current;
        // A relative target counts from the link's own directory: "/a/link" leading to "../b"
        // gives "/a/../b". An absolute target replaces the left side altogether.
        current = current.parent_path() / target;
    }
    throw FileError(path, ELOOP);
}

void RequireWritable(const std::string& path)
{
    const auto status = StatusOf(path);
    // `access` lets root write whatever the permission bits say, so the bits are looked at first.
    if (status && (status->Permissions() & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        throw FileError(path, "The file is read-only");
    if (access(path.c_str(), W_OK) != 0)
        throw FileError(path, errno);
}

void RenameReplacing(const std::string& from, const std::string& to)
{
    if (std::rename(from.c_str(), to.c_str()) != 0)
        throw FileError(to, errno);
}

void RenameWithoutReplacing(const std::string& from, const std::string& to)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return;
    // These two codes mean that the flag or the call isn't supported. Any other, such as `EEXIST`
    // for a name already taken, is a real failure.
    if (errno != EINVAL && errno != ENOSYS)
        throw FileError(to, errno);

    // Network file systems don't know the flag.
    if (LinkStatusOf(to))
        throw FileError(to, EEXIST);
    RenameReplacing(from, to);
}

void DeleteFile(const std::string& path)
{
    if (unlink(path.c_str()) != 0)
        throw FileError(path, errno);
}

void DeleteFileQuietly(const std::string& path) noexcept
{
    unlink(path.c_str());
}

void SyncDirectory(const std::string& directory) noexcept
{
    // A new or renamed name is stored in the directory, which syncing the file itself need not put
    // on disk.
    const int handle = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle >= 0) {
        fsync(handle);
        close(handle);
    }
}

std::string WorkingDirectory()
{
    std::error_code deleted;
    const std::string directory = std::filesystem::current_path(deleted);
    return deleted ? "/" : directory;
}

std::string ProgramDirectory()
{
    // On Linux this link leads to the running program's file, whatever name or link it was started
    // by.
    return DirectoryOf(FollowLinks("/proc/self/exe"));
}

std::string AbsolutePath(const std::string& path, const std::string& base)
{
    // An absolute `path` replaces `base`. The steps are resolved as text without asking the disk:
    // "/a/b/../c" becomes "/a/c" even if "b" is a link.
    std::string result = (std::filesystem::path(base) / path).lexically_normal();
    // "/a/b/." comes out of the normalising as "/a/b/". The root keeps its only slash.
    while (result.size() > 1 && result.ends_with('/'))
        result.pop_back();
    return result;
}

} // namespace kelvor
