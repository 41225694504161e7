// DOS text: lines of at most 255 bytes, ended by CR LF; a byte 26 ends the text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kelvor {

constexpr std::size_t MaxLineLength = 255;
constexpr std::string_view DosLineEnd = "\r\n";
constexpr char DosEndOfText = 26;

// Hands out the lines of a text, which must outlive it. A CR or an LF alone ends a line too.
class DosTextReader {
public:
    explicit DosTextReader(std::string_view text);

    std::optional<std::string_view> NextLine();
    // Passes over blank lines, and over the blanks and control characters before a line.
    std::optional<std::string_view> NextFilledLine();

    bool HasCutLines() const { return LinesCut; }

private:
    std::string_view Rest;
    bool LinesCut = false;
};

void AppendDosLine(std::string& text, std::string_view line);

// Returns whether there was anything to cut.
bool CutToMaxLineLength(std::string& line);

} // namespace kelvor
