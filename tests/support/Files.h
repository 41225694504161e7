// Files for tests, made and read without the code under test.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace kelvor {

using Strings = std::vector<std::string>;

std::string Contents(const std::string& path);

// A fresh directory that is deleted with all it holds.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    ~TempDir();

    const std::string& Path() const { return Root; }
    std::string operator/(const std::string& name) const { return Root + '/' + name; }

    // Makes the directories on the way, and returns the file's path.
    std::string Write(const std::string& name, const std::string& bytes) const;
    std::string Read(const std::string& name) const { return Contents(*this / name); }
    // Sorted, dot files included.
    Strings Names(const std::string& subdirectory = "") const;

private:
    std::string Root;
};

// While it lives, no file can grow past the limit: a full disk that stops root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes);
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit();

private:
    rlimit Former{};
};

// While it lives, the permissions of files bind this thread even when it runs as root.
class OrdinaryUser {
public:
    OrdinaryUser();
    OrdinaryUser(const OrdinaryUser&) = delete;
    ~OrdinaryUser();
};

std::string LittleEndian(std::int64_t value, int size = 4);
// Filled up with NUL bytes.
std::string Field(std::string text, std::size_t size);
// Every line ended by CR LF.
std::string DosText(const Strings& lines);

} // namespace kelvor
