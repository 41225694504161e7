// An INI file that several programs, and the user's own editor, share.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kelvor {

// Sections and keys are found without regard to case. Every call reads the file anew, and a write
// changes its one line and leaves the rest byte for byte.
class TIniFile {
public:
    explicit TIniFile(std::string path) : FileName(std::move(path)) {}

    // At most 255 characters. A file that can't be read gives the default.
    std::string ReadString(std::string_view section, std::string_view key,
                           std::string_view defaultValue) const;
    // Decimal, or hexadecimal after "0x"; any other text gives the default.
    std::int32_t ReadInteger(std::string_view section, std::string_view key,
                             std::int32_t defaultValue) const;

    // A failed write throws `FileError` and leaves the old file whole.
    void WriteString(std::string_view section, std::string_view key, std::string_view value);
    void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

private:
    std::string FileName;
};

} // namespace kelvor
