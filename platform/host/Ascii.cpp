/*
 * Folds, sorts and trims 8-bit strings, with the header's single-character functions deciding what
 * counts as a letter.
 */
#include "platform/host/Ascii.h"

#include <algorithm>

namespace kelvor {

std::string LowerCase(std::string_view text)
{
    std::string result(text);
    for (char& ch : result)
        ch = LowerCase(ch);
    return result;
}

std::string UpperCase(std::string_view text)
{
    std::string result(text);
    for (char& ch : result)
        ch = UpperCase(ch);
    return result;
}

std::vector<std::string> SortedIgnoringCase(std::vector<std::string> texts)
{
    // Unsigned, so that bytes from 128 up sort behind the letters even where `char` is signed.
    const auto folded = [](char ch) { return static_cast<unsigned char>(LowerCase(ch)); };
    std::ranges::sort(texts, [&](const std::string& a, const std::string& b) {
        // Breaking ties by bytes makes the order independent of the input: "b", "a", "A" becomes
        // "A", "a", "b".
        if (EqualsIgnoringCase(a, b))
            return a < b;
        return std::ranges::lexicographical_compare(a, b, {}, folded, folded);
    });
    return texts;
}

std::string_view Trimmed(std::string_view text)
{
    constexpr std::string_view whiteSpace = " \t\r\n";
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos)
        return {};
    // Both positions are inclusive: " ab " has 1 and 2, so the length is 2. The result points into
    // the caller's characters, which must outlive it.
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

} // namespace kelvor
