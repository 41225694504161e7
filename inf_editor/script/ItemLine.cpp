/*
 * Brings item: lines into one fixed form. Words are picked by position and the kind selects the
 * layout; a kind other than level or sector is treated as a line.
 */
#include "inf_editor/script/ItemLine.h"

#include "inf_editor/script/_strings.h"
#include "platform/host/Ascii.h"

#include <algorithm>

namespace kelvor {
namespace {

constexpr int NameWidth = 20;
constexpr std::size_t KindWord = 2, NameWord = 4, NumberWord = 6;

} // namespace

NormalisedItemLine NormaliseItemLine(std::string_view line)
{
    const TStringParserWithColon words(line);
    const auto has = [&](std::size_t word) { return word < words.size(); };
    const auto word = [&](std::size_t number) -> std::string_view {
        return has(number) ? std::string_view(words[number]) : "??";
    };

    if (EqualsIgnoringCase(word(KindWord), "level"))
        return {LevelItemLine()};
    if (EqualsIgnoringCase(word(KindWord), "sector"))
        return {SectorItemLine(word(NameWord)),
                has(NameWord) ? Placeholder::None : Placeholder::Name};
    // "item: line name: door num: 3" gives "door" padded to 20 places, then "  num: 3". When both
    // words are missing, the name is the one reported.
    return {LineItemLine(PadRight(word(NameWord), NameWidth), word(NumberWord)),
            has(NumberWord) ? Placeholder::None
            : has(NameWord) ? Placeholder::Number
                            : Placeholder::Name};
}

std::size_t CommentMarkPosition(std::string_view line)
{
    // `find` returns the largest possible value when a mark is absent, so the minimum falls to the
    // other mark or to the length.
    return std::min({line.find("/*"), line.find("*/"), line.size()});
}

std::string LevelItemLine()
{
    return "item: level";
}

std::string SectorItemLine(std::string_view name)
{
    return std::string("item: sector  name: ").append(name);
}

std::string LineItemLine(std::string_view name, std::string_view number)
{
    // The extra spaces after "line" put the name in the same column as in a sector's line.
    return std::string("item: line    name: ").append(name).append("  num: ").append(number);
}

} // namespace kelvor
