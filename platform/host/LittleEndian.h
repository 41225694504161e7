// The fields of the game's binary records: little-endian integers and NUL-padded names.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kelvor {

constexpr std::size_t Int32Size = 4;

template <class Integer>
constexpr Integer DecodeInteger(std::span<const char> record, std::size_t offset)
{
    std::uint32_t bits = 0;
    for (std::size_t i = sizeof(Integer); i-- > 0;)
        bits = bits << 8 | static_cast<unsigned char>(record[offset + i]);
    return static_cast<Integer>(bits);
}

constexpr std::int16_t DecodeInt16(std::span<const char> record, std::size_t offset)
{
    return DecodeInteger<std::int16_t>(record, offset);
}

constexpr std::int32_t DecodeInt32(std::span<const char> record, std::size_t offset)
{
    return DecodeInteger<std::int32_t>(record, offset);
}

inline std::string EncodeInt32(std::int32_t value)
{
    std::string bytes;
    for (std::size_t i = 0; i < Int32Size; ++i)
        bytes += static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
    return bytes;
}

// The field's bytes up to its first NUL; all of them when it holds none.
inline std::string DecodeText(std::span<const char> field)
{
    const std::string_view bytes(field.data(), field.size());
    return std::string(bytes.substr(0, bytes.find('\0')));
}

} // namespace kelvor
