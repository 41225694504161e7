// Ways to write a file that leave nothing half-written behind and never damage an old file.
#pragma once

#include "platform/host/File.h"

#include <string>
#include <string_view>

namespace kelvor {

// A file under a free name. It is deleted again unless `Keep` is reached.
class NewFile : public OutputFile {
public:
    explicit NewFile(const std::string& path) : NewFile(path, path) {}
    NewFile(const std::string& path, const std::string& reportedPath);
    ~NewFile();

    // Closes the file and leaves it where it is.
    void Keep();
    // Puts the file on disk, then gives it the name `target` in one step.
    void MoveOver(const std::string& target);

private:
    std::string CreatedPath;
    bool Kept = false;
};

// The next content of `target`. It goes into a temporary file, which takes the target's place and
// permissions at `Commit`. A read-only target is refused; a symbolic link is itself replaced.
class ReplacementFile : public NewFile {
public:
    explicit ReplacementFile(const std::string& target);
    ReplacementFile(const std::string& target, const std::string& temporaryPath);

    void Commit() { MoveOver(Path()); }
};

// Creates or replaces the file at `path`, or where its symbolic link leads: all or nothing.
void SaveWholeFile(const std::string& path, std::string_view bytes);

} // namespace kelvor
