// Everything the manager does to a GOB archive. No file stays open between two calls.
#pragma once

#include "platform/host/Controls.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvor {

enum class GobResult : std::int16_t { Ok = 0, FileMissing = -1, NotAGob = -2 };

// Whom a transfer asks and tells.
class TransferUser {
public:
    virtual bool Confirm(const std::string& question) = 0;
    // About files that are passed over while the others go on.
    virtual void Report(const std::string& message) = 0;

protected:
    ~TransferUser() = default;
};

// Looks at the magic alone.
bool IsGobFile(const std::string& path);

// The entries' names, and a line with name, offset and length for each, in directory order. Unless
// the result is `Ok`, the list stays as it was.
GobResult ReadGobDirectory(const std::string& path, std::vector<std::string>& items);
GobResult ListGobDirectory(const std::string& path, std::vector<std::string>& lines);

// The routines below throw `FileError` when they fail, and the archive is then as it was.
// They work without a gauge too. Names are matched without regard to case.

void CreateGobFile(const std::string& path);

// Asks before it overwrites a file. Entries that can't be written are reported at the end.
void ExtractGobFiles(const std::string& directory, const std::string& archivePath,
                     const SelectableList& entryList, ProgressGauge* gauge, TransferUser& user);

// The list holds the real names of files in `directory`. Asks before it replaces an entry, and on
// No deselects the file. Files that can't become entries are reported first.
void AddGobFiles(const std::string& directory, const std::string& archivePath,
                 SelectableList& fileList, ProgressGauge* gauge, TransferUser& user);

void RemoveGobFiles(const std::string& archivePath, const SelectableList& entryList,
                    ProgressGauge* gauge);

} // namespace kelvor
