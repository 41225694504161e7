// DOS names on a Linux file system: listing directories and finding names whatever their case.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace kelvor {

// What a browser shows: sorted, without the names that begin with a dot. A symbolic link counts
// as what it leads to.
std::vector<std::string> ListFiles(const std::string& directory);
std::vector<std::string> ListSubdirectories(const std::string& directory);

// The absolute path itself or its nearest ancestor that can be listed; the root if none can.
std::string NearestReadableDirectory(std::string path);

// Everything in one directory but its subdirectories, read once for many lookups.
class FileNameIndex {
public:
    explicit FileNameIndex(const std::string& directory);

    // The name as it is spelled on disk; an exact match wins.
    std::optional<std::string> Find(const std::string& name) const;
    void Add(const std::string& name);

private:
    std::unordered_map<std::string, std::vector<std::string>> SpellingsByLowerCase;
};

// The path with each of its steps spelled as on disk; an exact match wins. A step that is not
// found stays as it is.
std::string MatchCaseOnDisk(const std::string& path);

} // namespace kelvor
