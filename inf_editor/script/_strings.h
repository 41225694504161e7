// Padding with blanks, and splitting a line into words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvor {

// Never more than a line can hold.
std::string Spaces(int count);
// A longer text stays whole.
std::string PadRight(std::string_view text, int width);

constexpr bool IsWhiteSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// Entry 0 is the whole line; its words follow, so that word k is entry k.
class TStringParser : public std::vector<std::string> {
public:
    explicit TStringParser(std::string_view line);
};

// The same, but a word also ends behind a colon: "name:door" gives "name:" and "door".
class TStringParserWithColon : public std::vector<std::string> {
public:
    explicit TStringParserWithColon(std::string_view line);
};

} // namespace kelvor
