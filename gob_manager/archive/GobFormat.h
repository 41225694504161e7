// The bytes of a GOB archive: a header, the entries' data, then the directory.
//
//   header     "GOB" LF, DirOffset
//   directory  EntryCount, then for each entry: Offset, Length, 13 bytes of Name
//
// Every integer is 32 bits, signed and little-endian.
#pragma once

#include "platform/host/File.h"
#include "platform/host/LittleEndian.h"

#include <array>
#include <vector>

namespace kelvor {

struct GobHeader {
    static constexpr std::string_view Magic = "GOB\n";
    static constexpr std::int32_t Size = Magic.size() + Int32Size;

    std::int32_t DirOffset = Size;
};

struct GobEntry {
    static constexpr std::size_t NameSize = 13;
    static constexpr std::size_t MaxNameLength = NameSize - 1;
    static constexpr std::int32_t Size = 2 * Int32Size + NameSize;
    // To DOS, what stands before one of these is a directory or a drive and not part of the name.
    static constexpr std::string_view PathSeparators = "/\\:";

    std::int32_t Offset = 0;
    std::int32_t Length = 0;
    // The bytes behind the first NUL mean nothing, but a rebuild keeps them.
    std::array<char, NameSize> Name{};

    std::string NameText() const { return DecodeText(Name); }
    bool LiesWithin(std::int64_t archiveLength) const;
};

constexpr std::int64_t MaxGobSize = INT32_MAX;

std::string Encode(const GobHeader& header);
std::string Encode(const GobEntry& entry);

// Throws unless the file has the magic and its whole directory lies within it.
std::vector<GobEntry> ReadEntries(InputFile& archive);

// Both throw for a value that doesn't fit the format's 32 bits.
std::int32_t GetFilePosition(const OutputFile& file);
std::int32_t GetFileLength(const InputFile& file);

// From the current position of one file to that of the other.
void CopyBytes(InputFile& source, OutputFile& target, std::int32_t count);

} // namespace kelvor
