// Questions about files, and changes to them by name. Every failed change throws `FileError`.
#pragma once

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace kelvor {

// What the file system knew about a file at one moment.
class FileStatus {
public:
    explicit FileStatus(const struct stat& facts) : Facts(facts) {}

    bool IsRegular() const { return S_ISREG(Facts.st_mode); }
    bool IsDirectory() const { return S_ISDIR(Facts.st_mode); }
    bool IsLink() const { return S_ISLNK(Facts.st_mode); }
    std::int64_t Size() const { return Facts.st_size; }
    std::time_t ModificationTime() const { return Facts.st_mtim.tv_sec; }
    mode_t Permissions() const { return Facts.st_mode & ACCESSPERMS; }
    uid_t Owner() const { return Facts.st_uid; }
    gid_t Group() const { return Facts.st_gid; }

    // Throws for a directory, a pipe or a device, naming `path`.
    void RequireRegular(const std::string& path) const;
    bool IsSameFileAs(const FileStatus& other) const;
    // The same file, and not written to in between.
    bool IsUnchangedSince(const FileStatus& earlier) const;

private:
    struct stat Facts;
};

// Empty when nothing can be found at the path. The first follows symbolic links.
std::optional<FileStatus> StatusOf(const std::string& path);
std::optional<FileStatus> LinkStatusOf(const std::string& path);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
bool AreSameFile(const std::string& a, const std::string& b);

// Where a symbolic link leads, whether or not a file is there; any other path as it is.
std::string FollowLinks(const std::string& path);

// Throws for a file that is marked read-only, also for root, or that this user may not write.
void RequireWritable(const std::string& path);

void RenameReplacing(const std::string& from, const std::string& to);
void RenameWithoutReplacing(const std::string& from, const std::string& to);
void DeleteFile(const std::string& path);
// For cleaning up, where a failure changes nothing for the user.
void DeleteFileQuietly(const std::string& path) noexcept;

// Asks for the directory's names to be put on disk. Not every file system can.
void SyncDirectory(const std::string& directory) noexcept;

std::string WorkingDirectory();
// The directory of the real program file, however the program was started.
std::string ProgramDirectory();
// From the root, without "." and ".." steps; a relative path counts from `base`.
std::string AbsolutePath(const std::string& path, const std::string& base);

} // namespace kelvor
