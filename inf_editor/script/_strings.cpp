/*
 * Makes blanks for padding and cuts lines into words. Both parser classes are plain vectors filled
 * once by `Split`, which differs between them only in whether a colon ends a word.
 */
#include "inf_editor/script/_strings.h"

#include "platform/host/DosText.h"

#include <algorithm>

namespace kelvor {
namespace {

constexpr int MaxWidth = static_cast<int>(MaxLineLength);

std::vector<std::string> Split(std::string_view line, bool afterColons)
{
    // Entry 0 is cut as well, so it can be shorter than the line passed in.
    line = line.substr(0, MaxLineLength);
    std::vector<std::string> strings;
    strings.reserve(8);
    strings.emplace_back(line);

    bool inWord = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (IsWhiteSpace(line[i])) {
            inWord = false;
            continue;
        }
        if (!inWord)
            strings.emplace_back();
        strings.back() += line[i];
        // A colon that follows white space begins its word instead of ending it.
        const bool followsWhiteSpace = i > 0 && IsWhiteSpace(line[i - 1]);
        // With `afterColons`, "a :b" gives "a" and ":b", while "x::y" gives "x:", ":" and "y".
        inWord = !(afterColons && line[i] == ':' && !followsWhiteSpace);
    }
    return strings;
}

} // namespace

std::string Spaces(int count)
{
    return std::string(std::clamp(count, 0, MaxWidth), ' ');
}

std::string PadRight(std::string_view text, int width)
{
    // A text longer than the width makes the count negative, which `Spaces` turns into no blanks.
    return std::string(text) + Spaces(std::min(width, MaxWidth) - static_cast<int>(text.size()));
}

TStringParser::TStringParser(std::string_view line) : vector(Split(line, false)) {}

TStringParserWithColon::TStringParserWithColon(std::string_view line) : vector(Split(line, true)) {}

} // namespace kelvor
