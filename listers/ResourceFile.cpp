/*
 * Reads pieces of a file and turns each `FileError` into an empty result. `ReadHeader` goes
 * through `Read`, which seeks every time, so calls may come in any order.
 */
#include "listers/ResourceFile.h"

#include "platform/host/LittleEndian.h"

#include <array>

namespace kelvor {
namespace {

constexpr std::size_t TypeSize = 4;
constexpr std::size_t NameSize = 8;

} // namespace

ResourceFile::ResourceFile(const std::string& path)
{
    try {
        FileLength = File.emplace(path).Length();
    } catch (const FileError&) {
        // Also drops a file that opened but gave no length, so that `FileLength` 0 and a missing
        // file go together.
        File.reset();
    }
}

bool ResourceFile::Read(std::int64_t offset, std::span<char> bytes)
{
    if (!File)
        return false;
    try {
        File->Seek(offset);
        File->Read(bytes);
        return true;
    } catch (const FileError&) {
        return false;
    }
}

std::optional<ResourceHeader> ResourceFile::ReadHeader(std::int64_t offset)
{
    std::array<char, ResourceHeader::Size> record;
    if (!Read(offset, record))
        return std::nullopt;
    // Type at 0, name at 4 and length at 12 add up to the 16 bytes of the record.
    return ResourceHeader{.Type = DecodeText(std::span(record).first(TypeSize)),
                          .Name = DecodeText(std::span(record).subspan(TypeSize, NameSize)),
                          .Length = DecodeInt32(record, TypeSize + NameSize)};
}

} // namespace kelvor
