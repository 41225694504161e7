/*
 * Reads and writes single values in files of `[section]` headers and `key=value` lines. Each call
 * reads the file afresh, and nothing is kept in memory between calls. A write changes one setting
 * in the list of pieces and puts the whole list into a temporary file that then replaces the old
 * one; if there is no file yet, it makes one. The number routines convert to or from text and go
 * through the string routines. Names must match exactly, in case and in spaces.
 */
#include "listers/console/ConsoleLib.h"

#include "platform/host/DosText.h"
#include "platform/host/Paths.h"
#include "platform/host/SafeWriting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <optional>
#include <vector>

namespace kelvor {
namespace {

constexpr std::size_t MaxPieceLength = 254;
constexpr std::int16_t NumberBufferSize = 20;

// The file's lines, each with an LF for its line end. A long line comes in several pieces, and
// each piece is compared by itself.
using Pieces = std::vector<std::string>;

Pieces ReadPieces(const std::string& path)
{
    const std::string bytes = ReadWholeFile(path);
    Pieces pieces;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Only the CR of a CR LF is dropped; the LF is added on the next turn. A lone LF ends a
        // line too and is written back as a full line end.
        if (std::string_view(bytes).substr(i).starts_with(DosLineEnd))
            continue;
        // A line of 300 characters gives a piece of 254 and one of 46 with the LF.
        if (pieces.empty() || pieces.back().ends_with('\n') ||
            pieces.back().size() == MaxPieceLength)
            pieces.emplace_back();
        pieces.back() += bytes[i];
    }
    return pieces;
}

void WritePieces(OutputFile& file, const Pieces& pieces)
{
    for (const std::string& piece : pieces) {
        for (const char& ch : piece)
            file.Write(ch == '\n' ? DosLineEnd : std::string_view(&ch, 1));
    }
}

std::string_view WithoutLineEnd(std::string_view piece)
{
    return piece.substr(0, piece.find('\n'));
}

// The texts by which one setting is recognised.
struct Setting {
    Setting(const std::string& section, const std::string& key)
        : Header('[' + section + ']'), KeyPrefix(key + '=')
    {
    }

    std::string Header;
    std::string KeyPrefix;
};

// An empty result means that the key wasn't found, which differs from an empty string, the value
// of a bare `key=`. The first match wins.
std::optional<std::string> ReadValue(const Setting& setting, const std::string& path)
{
    try {
        bool inSection = false;
        for (const std::string& piece : ReadPieces(path)) {
            const std::string_view line = WithoutLineEnd(piece);
            if (inSection && line.starts_with(setting.KeyPrefix))
                return std::string(line.substr(setting.KeyPrefix.size()));
            // A different header closes the section, and a later header of the same name opens it
            // again.
            if (line.starts_with('['))
                inSection = line == setting.Header;
        }
    } catch (const FileError&) {
        // A file that is missing or can't be read holds no settings.
    }
    return std::nullopt;
}

void ReplaceWholeLine(Pieces& pieces, Pieces::iterator first, const std::string& line)
{
    // The search stops short of the last piece, so `last` is a real piece even when the file's
    // final line has no LF, and the erasing below stays in range. The list must not be empty.
    const auto last = std::find_if(first, std::prev(pieces.end()),
                                   [](const std::string& piece) { return piece.ends_with('\n'); });
    *first = line;
    pieces.erase(std::next(first), std::next(last));
}

void SetValue(Pieces& pieces, const Setting& setting, const std::string& value)
{
    const std::string keyLine = setting.KeyPrefix + value + '\n';
    // Points into the list, so no piece may be added or erased between finding the header and
    // using it.
    std::string* header = nullptr;
    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
        const std::string_view line = WithoutLineEnd(*piece);
        if (header && line.starts_with(setting.KeyPrefix))
            return ReplaceWholeLine(pieces, piece, keyLine);
        // A header of the same name is tested first, so it moves the insertion point instead of
        // ending the search.
        if (line == setting.Header)
            header = &*piece;
        else if (header && line.starts_with('['))
            break;
    }

    // A new key becomes the first line of its section. Header and key line share one piece here,
    // which is fine for writing but would no longer suit a second search.
    if (header)
        *header = setting.Header + '\n' + keyLine;
    else
        pieces.push_back('\n' + setting.Header + '\n' + keyLine);
}

// SETUP.INI gives SETUP.$$$, unless that would be the file itself or lie in another directory.
std::string TemporaryPathFor(const std::string& path)
{
    const std::string mark = "$$$";
    // Where the mark can't replace three characters it is appended: `A` gives `A$$$`.
    const bool replaceable = FileNameOf(path).size() >= mark.size() && !path.ends_with(mark);
    return path.substr(0, path.size() - (replaceable ? mark.size() : 0)) + mark;
}

void CreateSettings(const std::string& path, const Setting& setting, const std::string& value)
{
    NewFile file(path);
    WritePieces(file, {setting.Header + '\n', setting.KeyPrefix + value + '\n'});
    // Comes after all writing, so that an exception on the way skips it.
    file.Keep();
}

void UpdateSettings(const std::string& path, const Setting& setting, const std::string& value)
{
    Pieces pieces = ReadPieces(path);
    SetValue(pieces, setting, value);

    const std::string temporaryPath = TemporaryPathFor(path);
    DeleteFileQuietly(temporaryPath);
    ReplacementFile file(path, temporaryPath);
    WritePieces(file, pieces);
    // As with `Keep`, an exception during the writing must leave this step undone.
    file.Commit();
}

// As `strtod` does for decimal text, but with a point whatever the program's locale.
float LeadingFloat(std::string_view text)
{
    // In a blank text the search finds nothing, and the minimum then removes the whole text rather
    // than too much.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    double value = 0;
    // `from_chars` would also take `inf`, `nan` or a second minus sign. With this test such texts
    // give 0.
    if (text.find_first_of("0123456789.") == 0) {
        // Text after the number is ignored, so `2.5 cm` gives 2.5. When the number is out of range
        // `value` stays 0, which suits `1e-999`; `1e999` is set to infinity below.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // In so short a text only the exponent can lead out of range, and its sign tells which way.
        if (error == std::errc::result_out_of_range && std::find(text.data(), end, '-') == end)
            value = std::numeric_limits<double>::infinity();
    }
    return static_cast<float>(negative ? -value : value);
}

} // namespace

// Returns how many characters came from the file. That is 0 when the default was copied, but also
// for an empty value, which leaves an empty buffer. With a size below 1 the buffer isn't touched.
std::int16_t IniReadString(const char* section, const char* key, const char* defaultValue,
                           char* buffer, std::int16_t size, const char* path)
{
    if (size < 1)
        return 0;
    const std::optional<std::string> value = ReadValue({section, key}, path);
    // One place is kept for the terminator: size 5 and the value `ABCDEF` give `ABCD` and a result
    // of 4.
    const std::size_t length = value.value_or(defaultValue).copy(buffer, size - 1);
    buffer[length] = '\0';
    return static_cast<std::int16_t>(value ? length : 0);
}

std::int16_t IniReadInt(const char* section, const char* key, std::int16_t defaultValue,
                        const char* path)
{
    char text[NumberBufferSize];
    // An empty value counts as missing and gives the default, whereas text without a leading
    // number gives 0.
    if (IniReadString(section, key, "", text, NumberBufferSize, path) == 0)
        return defaultValue;
    return static_cast<std::int16_t>(std::strtol(text, nullptr, 10));
}

float IniReadFloat(const char* section, const char* key, float defaultValue, const char* path)
{
    char text[NumberBufferSize];
    if (IniReadString(section, key, "", text, NumberBufferSize, path) == 0)
        return defaultValue;
    return LeadingFloat(text);
}

std::int16_t IniWriteString(const char* section, const char* key, const char* value,
                            const char* path)
{
    try {
        if (FileIsPresent(path) != 0)
            UpdateSettings(FollowLinks(path), {section, key}, value);
        else
            CreateSettings(FollowLinks(path), {section, key}, value);
    } catch (const FileError&) {
        // The library reports no failures; the old file is whole.
    }
    return 0;
}

std::int16_t IniWriteInt(const char* section, const char* key, std::int16_t value, const char* path)
{
    return IniWriteString(section, key, std::to_string(value).c_str(), path);
}

std::int16_t IniWriteFloat(const char* section, const char* key, float value, const char* path)
{
    constexpr int decimals = 6;
    // `to_chars` writes no terminator. The array starts as zeros and its last place is withheld,
    // so the text always ends in a 0.
    std::array<char, 64> text{}; // the largest float has 39 digits before the point
    std::to_chars(text.data(), &text.back(), value, std::chars_format::fixed, decimals);
    return IniWriteString(section, key, text.data(), path);
}

} // namespace kelvor
