// Changes an archive by writing it anew, in such a way that it can never be lost.
//
// The old archive is renamed to NAME.~B~ and the new one written under its name, while the new
// directory gathers in NAME.~D~. The backup goes only when the new archive is whole and on disk.
#pragma once

#include "gob_manager/archive/Transfer.h"

namespace kelvor {

struct RebuildPaths {
    // An archive behind a symbolic link is rebuilt where it lies.
    explicit RebuildPaths(const std::string& archivePath);

    // Whether `path` is the archive, or bears one of its temporary names.
    bool Include(const std::string& path) const;
    bool IsTemporaryName(const std::string& fileName) const;

    std::string Archive;
    std::string Backup;
    std::string Scratch;
};

struct AddedFile {
    std::string Path;
    std::string EntryName;
};

class GobRebuild {
public:
    // Reads the old directory. Throws when the archive can't be rebuilt safely.
    explicit GobRebuild(const RebuildPaths& paths);

    const std::vector<GobEntry>& OldEntries() const { return Entries; }

    // Writes the kept entries, then the added files. A failure puts the old archive back.
    void Run(const std::vector<GobEntry>& kept, const std::vector<AddedFile>& added,
             GaugeRun& progress);

private:
    void RequirePossible(const std::vector<GobEntry>& kept,
                         const std::vector<AddedFile>& added) const;
    void WriteNewArchive(const std::vector<GobEntry>& kept, const std::vector<AddedFile>& added,
                         GaugeRun& progress);
    void RestoreBackup(const std::exception& cause) const;

    RebuildPaths Paths;
    InputFile Source;
    FileStatus SourceStatus;
    std::vector<GobEntry> Entries;
};

} // namespace kelvor
