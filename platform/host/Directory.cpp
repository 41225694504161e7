/*
 * Lists directories and finds the spelling on disk of names that may differ in case. The listings
 * share one helper that filters the entries, throws `FileError` when reading fails and sorts what
 * is left. A lookup goes either through an index filled from one listing, or along a path step by
 * step, where a directory is listed only if the exact name is missing.
 */
#include "platform/host/Directory.h"

#include "platform/host/Ascii.h"
#include "platform/host/FileError.h"
#include "platform/host/FileSystem.h"
#include "platform/host/Paths.h"

#include <algorithm>
#include <filesystem>

namespace kelvor {
namespace {

using Entry = std::filesystem::directory_entry;

// The sorted names of the entries for which `wanted(entry, name)` holds.
template <class Predicate>
std::vector<std::string> ListNames(const std::string& directory, Predicate wanted)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        std::string name = it->path().filename();
        if (wanted(*it, name))
            names.push_back(std::move(name));
    }
    // A failed step ends the loop as well, so without this check a broken listing would pass for a
    // short one.
    if (error)
        throw FileError(directory, error.value());
    return SortedIgnoringCase(std::move(names));
}

} // namespace

std::vector<std::string> ListFiles(const std::string& directory)
{
    return ListNames(directory, [](const Entry& entry, const std::string& name) {
        // A link that leads nowhere sets this code and is left out, where the throwing form would
        // end the whole listing.
        std::error_code brokenLink;
        return !name.starts_with('.') && entry.is_regular_file(brokenLink);
    });
}

std::vector<std::string> ListSubdirectories(const std::string& directory)
{
    return ListNames(directory, [](const Entry& entry, const std::string& name) {
        std::error_code brokenLink;
        return !name.starts_with('.') && entry.is_directory(brokenLink);
    });
}

std::string NearestReadableDirectory(std::string path)
{
    // The root ends the loop untried, so it is the answer even when it can't be listed.
    for (std::error_code error; path != "/"; path = DirectoryOf(path)) {
        if (const std::filesystem::directory_iterator listing(path, error); !error)
            break;
    }
    return path;
}

FileNameIndex::FileNameIndex(const std::string& directory)
{
    const auto isNoDirectory = [](const Entry& entry, const std::string&) {
        std::error_code gone;
        // `is_directory` follows links, so links are asked for first: one that leads to a
        // directory stays in the index.
        return entry.is_symlink(gone) || !entry.is_directory(gone);
    };
    for (const std::string& name : ListNames(directory, isNoDirectory))
        Add(name);
}

std::optional<std::string> FileNameIndex::Find(const std::string& name) const
{
    const auto found = SpellingsByLowerCase.find(LowerCase(name));
    if (found == SpellingsByLowerCase.end())
        return std::nullopt;
    const std::vector<std::string>& spellings = found->second;
    // With "Readme" added before "README", "README" finds itself and "readme" gives "Readme".
    return std::ranges::count(spellings, name) > 0 ? name : spellings.front();
}

void FileNameIndex::Add(const std::string& name)
{
    SpellingsByLowerCase[LowerCase(name)].push_back(name);
}

std::string MatchCaseOnDisk(const std::string& path)
{
    std::filesystem::path matched;
    for (const std::filesystem::path& step : std::filesystem::path(path)) {
        // Taken before the step is appended, so it already has the spelling on disk. The first
        // step of a relative path is looked up in the working directory.
        const std::string directory = matched.empty() ? "." : matched.string();
        matched /= step;
        // The link itself is asked about, so a link that leads nowhere still counts as an exact
        // match.
        if (LinkStatusOf(matched))
            continue;
        try {
            const auto spellings = ListNames(directory, [&](const Entry&, const std::string& name) {
                return EqualsIgnoringCase(name, step.native());
            });
            if (!spellings.empty())
                matched.replace_filename(spellings.front());
        } catch (const FileError&) {
            // Whoever opens the path learns what is wrong with it.
        }
    }
    return matched;
}

} // namespace kelvor
