// LFD archives and FILM files as the listers read them: resource headers at 32-bit offsets.
#pragma once

#include "platform/host/File.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace kelvor {

struct ResourceHeader {
    static constexpr std::int32_t Size = 16;

    std::string Type;
    std::string Name;
    std::int32_t Length = 0;
};

// For a lister, bytes that can't be had are an outcome and not an error: nothing here throws, and
// a file that can't be opened reads as an empty one.
class ResourceFile {
public:
    explicit ResourceFile(const std::string& path);

    std::int64_t Length() const { return FileLength; }
    // False unless `bytes` could be filled completely.
    bool Read(std::int64_t offset, std::span<char> bytes);
    std::optional<ResourceHeader> ReadHeader(std::int64_t offset);

private:
    std::optional<InputFile> File;
    std::int64_t FileLength = 0;
};

constexpr std::int32_t WrappingSum(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace kelvor
