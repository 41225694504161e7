/*
 * Lists the directory of a GOB archive, opening the file afresh for each call, and creates empty
 * archives. Both listings share one template that checks for the file, then its magic, then reads
 * the entries and turns each into text with the function it is given. A `FileError` while reading
 * becomes a result code there, but passes through when an archive is created.
 */
#include "gob_manager/archive/GobArchive.h"

#include "gob_manager/archive/GobFormat.h"
#include "platform/host/SafeWriting.h"

#include <algorithm>
#include <cstdio>

namespace kelvor {
namespace {

std::string DetailsLine(const GobEntry& entry)
{
    std::array<char, 64> line;
    // The longest line has 12 + 4 + 11 + 4 + 11 = 42 characters, so it fits with its NUL.
    std::snprintf(line.data(), line.size(), "%-12.12s    %8d    %8d", entry.NameText().c_str(),
                  entry.Offset, entry.Length);
    return line.data();
}

template <class Describe>
GobResult DescribeEntries(const std::string& path, std::vector<std::string>& texts,
                          Describe describe)
{
    if (!FileExists(path))
        return GobResult::FileMissing;
    if (!IsGobFile(path))
        return GobResult::NotAGob;
    try {
        InputFile archive(path);
        const std::vector<GobEntry> entries = ReadEntries(archive);
        // The caller's list is first touched here, after the whole directory has been read.
        texts.resize(entries.size());
        std::ranges::transform(entries, texts.begin(), describe);
        return GobResult::Ok;
    } catch (const FileError&) {
        return GobResult::NotAGob;
    }
}

} // namespace

bool IsGobFile(const std::string& path)
{
    try {
        std::array<char, GobHeader::Magic.size()> magic;
        InputFile(path).Read(magic);
        return std::ranges::equal(magic, GobHeader::Magic);
    } catch (const FileError&) {
        return false;
    }
}

GobResult ReadGobDirectory(const std::string& path, std::vector<std::string>& items)
{
    return DescribeEntries(path, items, &GobEntry::NameText);
}

GobResult ListGobDirectory(const std::string& path, std::vector<std::string>& lines)
{
    return DescribeEntries(path, lines, DetailsLine);
}

void CreateGobFile(const std::string& path)
{
    constexpr std::int32_t entryCount = 0;
    // `DirOffset` defaults to the header's size, so the count of 0 follows at offset 8 and the
    // file has 12 bytes.
    SaveWholeFile(path, Encode(GobHeader()) + EncodeInt32(entryCount));
}

} // namespace kelvor
