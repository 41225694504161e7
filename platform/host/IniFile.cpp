/*
 * Reads and changes single values in the text of an INI file. One scan finds the offsets of a
 * value; reading cuts the value out there, and writing replaces those bytes or, for a new key,
 * inserts a line at the end of its section. Integers go through the string calls, and no text is
 * kept from one call to the next.
 */
#include "platform/host/IniFile.h"

#include "platform/host/Ascii.h"
#include "platform/host/DosText.h"
#include "platform/host/SafeWriting.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace kelvor {
namespace {

constexpr std::size_t None = std::string_view::npos;

// Where a key stands in the file's text, or where it belongs.
struct KeyPlace {
    std::size_t ValueStart = None; // behind the "="
    std::size_t ValueEnd = None;   // before the line end
    std::size_t SectionEnd = None; // behind the last line of the section that is not blank
};

KeyPlace FindKey(std::string_view text, std::string_view section, std::string_view key)
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    KeyPlace place;
    bool inSection = false;
    // With the mark left in, a heading on the first line would not begin with "[" and its section
    // would not be found.
    std::size_t next = text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
    while (next < text.size()) {
        const std::size_t start = next;
        // An open last line has no LF: `find` then gives `npos`, and the minimum makes `next` the
        // size of the text.
        next = std::min(text.find('\n', start), text.size() - 1) + 1;
        const std::string_view line = text.substr(start, next - start);
        const std::string_view content = Trimmed(line);

        // In "[Main]" the "]" is at 5, so 4 characters are taken. Without a "]" the name runs to
        // the end of the line.
        if (content.starts_with('['))
            inSection =
                EqualsIgnoringCase(Trimmed(content.substr(1, content.find(']') - 1)), section);
        if (!inSection || content.empty())
            continue;

        // The heading counts too, so a section without keys also has an end. Blank lines don't
        // move it, which puts a new key above the gap before the next section. If the section
        // turns up again, the search goes on there.
        place.SectionEnd = next;
        const std::size_t equals = line.find('=');
        if (equals != None && EqualsIgnoringCase(Trimmed(line.substr(0, equals)), key)) {
            place.ValueStart = start + equals + 1;
            // For "Size=10" and CR LF starting at offset 20, the value runs from 25 up to 27. With
            // nothing behind the "=", both offsets are equal and a write inserts there.
            place.ValueEnd = start + line.find_last_not_of(DosLineEnd) + 1;
            break;
        }
    }
    return place;
}

// Inserts whole lines, ending an open last line first.
void InsertLines(std::string& text, std::size_t position, std::string lines)
{
    if (position > 0 && text[position - 1] != '\n')
        lines.insert(0, DosLineEnd);
    text.insert(position, lines);
}

void SetValue(std::string& text, std::string_view section, std::string_view key,
              std::string_view value)
{
    const KeyPlace place = FindKey(text, section, key);
    if (place.ValueStart != None) {
        // What stands before the "=" and the line end itself are outside this range and stay as
        // they are.
        text.replace(place.ValueStart, place.ValueEnd - place.ValueStart, value);
        return;
    }

    std::string lines;
    // The section doesn't exist yet, so its heading goes in as well, set off by a blank line
    // unless the text is empty.
    if (place.SectionEnd == None) {
        if (!text.empty())
            AppendDosLine(lines, "");
        AppendDosLine(lines, '[' + std::string(section) + ']');
    }
    AppendDosLine(lines, std::string(key) + '=' + std::string(value));
    // `None` is the largest `size_t`, so the minimum turns a missing section into the end of the
    // text.
    InsertLines(text, std::min(place.SectionEnd, text.size()), lines);
}

std::string_view Unquoted(std::string_view value)
{
    // The size check keeps a single quote mark from counting as both the opening and the closing
    // one.
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '"' || value.front() == '\'');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

template <class Integer>
std::optional<std::int32_t> ParseWhole(std::string_view digits, int base)
{
    Integer value = 0;
    const char* const end = digits.data() + digits.size();
    const auto result = std::from_chars(digits.data(), end, value, base);
    // `from_chars` stops at the first character it can't use, so "12a" would pass as 12 without
    // the check of the end.
    if (result.ec != std::errc() || result.ptr != end)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> ParseInteger(std::string_view text)
{
    // Hexadecimal is read unsigned so that all 32 bits fit: "0xFFFFFFFF" gives -1. Decimal text
    // beyond the signed range gives nothing.
    if (StartsWithIgnoringCase(text, "0x"))
        return ParseWhole<std::uint32_t>(text.substr(2), 16);
    // `from_chars` takes a minus but no plus, so the plus is dropped here.
    return ParseWhole<std::int32_t>(text.substr(text.starts_with('+') ? 1 : 0), 10);
}

} // namespace

std::string TIniFile::ReadString(std::string_view section, std::string_view key,
                                 std::string_view defaultValue) const
{
    std::string text;
    try {
        text = ReadWholeFile(FileName);
    } catch (const FileError&) {
        return std::string(defaultValue);
    }

    const KeyPlace place = FindKey(text, section, key);
    if (place.ValueStart == None)
        return std::string(defaultValue);
    const std::string value = text.substr(place.ValueStart, place.ValueEnd - place.ValueStart);
    // Blanks outside the quotes go and those inside stay. The cut comes last, so the quotes don't
    // count towards the 255.
    return std::string(Unquoted(Trimmed(value)).substr(0, MaxLineLength));
}

std::int32_t TIniFile::ReadInteger(std::string_view section, std::string_view key,
                                   std::int32_t defaultValue) const
{
    // A missing key gives an empty text, which is no number, and so ends in the default as well.
    return ParseInteger(ReadString(section, key, "")).value_or(defaultValue);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value)
{
    try {
        // A file that is found but can't be read throws here. Going on with an empty text would
        // replace all its contents with the one new entry.
        std::string text = StatusOf(FileName) ? ReadWholeFile(FileName) : "";
        SetValue(text, section, key, value);
        SaveWholeFile(FileName, text);
    } catch (const FileError& error) {
        throw FileError(error, "Unable to write to " + FileName);
    }
}

void TIniFile::WriteInteger(std::string_view section, std::string_view key, std::int32_t value)
{
    WriteString(section, key, std::to_string(value));
}

} // namespace kelvor
