// The sector list: NAME.$sf beside a script, one sector name a line, built from the level's LEV
// file.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kelvor {

// The files are found without regard to case.
struct SectorListSource {
    std::string ListPath;
    // What the list has to be built from; empty when the list is there, however old it may be.
    std::string LevPath;
};

// Nothing when there is neither a list nor a LEV file, or when the script is itself named like its
// list: a list gets deleted.
std::optional<SectorListSource> FindSectorList(const std::string& scriptPath);

// Both throw `FileError`.
void BuildSectorList(const SectorListSource& source);
// In alphabetical order.
std::vector<std::string> LoadSectorList(const std::string& listPath);

} // namespace kelvor
