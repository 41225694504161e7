/*
 * Converts between the bytes of a GOB archive and its structs. `ReadEntries` follows the header to
 * the directory and checks each size against the file's length before it relies on it, and the
 * `Encode` functions produce the same layout for writing. File positions are 64 bits wide and pass
 * one common check before they are narrowed to the format's 32.
 */
#include "gob_manager/archive/GobFormat.h"

#include <algorithm>

namespace kelvor {
namespace {

constexpr std::int32_t CopyChunkSize = 4096;

template <std::size_t Size>
std::array<char, Size> ReadRecord(InputFile& file)
{
    std::array<char, Size> record;
    file.Read(record);
    return record;
}

GobEntry ReadEntry(InputFile& archive)
{
    const auto range = ReadRecord<2 * Int32Size>(archive);
    return {.Offset = DecodeInt32(range, 0),
            .Length = DecodeInt32(range, Int32Size),
            .Name = ReadRecord<GobEntry::NameSize>(archive)};
}

std::int32_t In32Bits(std::int64_t bytes, const FileHandle& file)
{
    if (bytes > MaxGobSize)
        throw FileError(file.Path(), "Too large for a GOB file");
    return static_cast<std::int32_t>(bytes);
}

} // namespace

bool GobEntry::LiesWithin(std::int64_t archiveLength) const
{
    // Subtracts in 64 bits because Offset + Length could overflow 32. In an archive of 100 bytes,
    // offset 90 allows a length of 10 but not 11.
    return Offset >= 0 && Length >= 0 && Length <= archiveLength - Offset;
}

std::string Encode(const GobHeader& header)
{
    return std::string(GobHeader::Magic) + EncodeInt32(header.DirOffset);
}

std::string Encode(const GobEntry& entry)
{
    return (EncodeInt32(entry.Offset) + EncodeInt32(entry.Length))
        .append(entry.Name.begin(), entry.Name.end());
}

std::vector<GobEntry> ReadEntries(InputFile& archive)
{
    const auto require = [&](bool condition) {
        if (!condition)
            throw FileError(archive.Path(), "File is not a GOB file");
    };
    const std::int64_t length = archive.Length();

    require(length >= GobHeader::Size);
    archive.Seek(0);
    const auto header = ReadRecord<GobHeader::Size>(archive);
    require(std::string_view(header.data(), header.size()).starts_with(GobHeader::Magic));

    const std::int64_t dirOffset = DecodeInt32(header, GobHeader::Magic.size());
    // Also turns away the offset of -1 that `GobWriter` leaves in an unfinished archive.
    require(dirOffset >= 0 && length - dirOffset >= std::int64_t{Int32Size});
    archive.Seek(dirOffset);
    // A negative count is read as an empty directory.
    const std::int32_t entryCount = std::max(DecodeInt32(ReadRecord<Int32Size>(archive), 0), 0);
    // Limits the count before memory is allocated for it: 62 remaining bytes have room for 62 / 21
    // = 2 entries. Further bytes behind the directory are allowed.
    require(entryCount <= (length - archive.Position()) / GobEntry::Size);

    std::vector<GobEntry> entries(entryCount);
    std::ranges::generate(entries, [&] { return ReadEntry(archive); });
    return entries;
}

std::int32_t GetFilePosition(const OutputFile& file)
{
    return In32Bits(file.Position(), file);
}

std::int32_t GetFileLength(const InputFile& file)
{
    return In32Bits(file.Length(), file);
}

void CopyBytes(InputFile& source, OutputFile& target, std::int32_t count)
{
    std::array<char, CopyChunkSize> buffer;
    while (count > 0) {
        // The last chunk may be shorter: 10,000 bytes go as 4096, 4096 and 1808.
        const auto chunk = std::span(buffer).first(std::min(count, CopyChunkSize));
        source.Read(chunk);
        target.Write({chunk.data(), chunk.size()});
        count -= static_cast<std::int32_t>(chunk.size());
    }
}

} // namespace kelvor
