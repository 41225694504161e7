/*
 * Takes DOS text apart into lines and helps to put such text together. The reader holds a view of
 * what is still unread and shortens it from the front, so the lines it hands out point into the
 * caller's text.
 */
#include "platform/host/DosText.h"

#include <algorithm>

namespace kelvor {

DosTextReader::DosTextReader(std::string_view text) : Rest(text.substr(0, text.find(DosEndOfText)))
{
}

std::optional<std::string_view> DosTextReader::NextLine()
{
    if (Rest.empty())
        return std::nullopt;

    const auto end = std::ranges::find_if(Rest, [](char ch) { return ch == '\r' || ch == '\n'; });
    const std::string_view line(Rest.begin(), end);
    Rest.remove_prefix(line.size());
    // CR LF goes as one line end, so "a", CR LF, CR LF, "b" gives three lines, the middle one
    // empty.
    if (!Rest.empty())
        Rest.remove_prefix(Rest.starts_with(DosLineEnd) ? DosLineEnd.size() : 1);

    LinesCut |= line.size() > MaxLineLength;
    return line.substr(0, MaxLineLength);
}

std::optional<std::string_view> DosTextReader::NextFilledLine()
{
    // The cast keeps bytes from 128 up, which are negative in a signed `char`, from passing for
    // blanks.
    while (!Rest.empty() && static_cast<unsigned char>(Rest.front()) <= ' ')
        Rest.remove_prefix(1);
    return NextLine();
}

void AppendDosLine(std::string& text, std::string_view line)
{
    text.append(line).append(DosLineEnd);
}

bool CutToMaxLineLength(std::string& line)
{
    if (line.size() <= MaxLineLength)
        return false;
    line.resize(MaxLineLength);
    return true;
}

} // namespace kelvor
