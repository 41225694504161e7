/*
 * Finds, builds and loads the list of sector names that goes with a script. A source with a
 * LevPath must go through BuildSectorList before LoadSectorList can read the list.
 */
#include "inf_editor/script/SectorList.h"

#include "inf_editor/script/Comments.h"
#include "inf_editor/script/_strings.h"
#include "platform/host/Ascii.h"
#include "platform/host/Directory.h"
#include "platform/host/DosText.h"
#include "platform/host/Paths.h"
#include "platform/host/SafeWriting.h"

namespace kelvor {

std::optional<SectorListSource> FindSectorList(const std::string& scriptPath)
{
    const std::string listPath = MatchCaseOnDisk(WithExtension(scriptPath, ".$sf"));
    // If the script itself has the list's name, or is the same file, building a list would
    // overwrite it.
    if (EqualsIgnoringCase(listPath, scriptPath) || AreSameFile(listPath, scriptPath))
        return std::nullopt;
    // A list that exists is used as it stands, without a look at the .lev file.
    if (FileExists(listPath))
        return SectorListSource{.ListPath = listPath, .LevPath = ""};

    const std::string levPath = MatchCaseOnDisk(WithExtension(scriptPath, ".lev"));
    if (FileExists(levPath))
        return SectorListSource{.ListPath = listPath, .LevPath = levPath};
    return std::nullopt;
}

void BuildSectorList(const SectorListSource& source)
{
    const std::string level = ReadWholeFile(source.LevPath);
    DosTextReader lines(level);
    CommentState comments;
    std::string list;
    while (const auto line = lines.NextFilledLine()) {
        // TakeMarks runs first for each line to keep the comment state right.
        if (comments.TakeMarks(*line) || comments.IsOpen() ||
            !StartsWithIgnoringCase(*line, "name"))
            continue;
        // A "name" line with nothing behind it adds no sector.
        if (const TStringParser words(*line); words.size() > 2)
            AppendDosLine(list, words[2]);
    }

    // Not through a symbolic link: one that came with a level could lead anywhere.
    ReplacementFile file(source.ListPath);
    // The list was completed in memory first, so a .lev file that can't be read leaves the old
    // list untouched.
    file.Write(list);
    file.Commit();
}

std::vector<std::string> LoadSectorList(const std::string& listPath)
{
    const std::string list = ReadWholeFile(listPath);
    DosTextReader lines(list);
    std::vector<std::string> names;
    while (const auto line = lines.NextLine())
        names.emplace_back(*line);
    return SortedIgnoringCase(std::move(names));
}

} // namespace kelvor
