// Case rules for 8-bit text. Only a to z and A to Z are folded, whatever the locale.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvor {

constexpr char LowerCase(char ch)
{
    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

constexpr char UpperCase(char ch)
{
    return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

constexpr bool IsLetter(char ch)
{
    return LowerCase(ch) != UpperCase(ch);
}

std::string LowerCase(std::string_view text);
std::string UpperCase(std::string_view text);

constexpr bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix)
{
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (LowerCase(text[i]) != LowerCase(prefix[i]))
            return false;
    }
    return true;
}

constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

// Alphabetical order; texts that differ only in case stand in the order of their bytes.
std::vector<std::string> SortedIgnoringCase(std::vector<std::string> texts);

// Without the blanks, tabs and line ends around it.
std::string_view Trimmed(std::string_view text);

} // namespace kelvor
