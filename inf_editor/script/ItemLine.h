// The one form in which item: lines are kept, so that they line up in a list.
#pragma once

#include <string>
#include <string_view>

namespace kelvor {

constexpr std::string_view ItemKeyword = "item:";
constexpr std::string_view ItemsKeyword = "items";

// An item: line holds what stands in for a missing name or number.
enum class Placeholder { None, Number, Name };

struct NormalisedItemLine {
    std::string ItemLine; // may be longer than a line can be
    Placeholder Missing = Placeholder::None;
};

// Looks at words 2, 4 and 6 alone: the kind, the name and the number.
NormalisedItemLine NormaliseItemLine(std::string_view line);

// Where the first "/*" or "*/" stands; the line's length when there is none. Normalising would
// drop a mark and so unbalance the script's comments: from here on the text needs its own line.
std::size_t CommentMarkPosition(std::string_view line);

std::string LevelItemLine();
std::string SectorItemLine(std::string_view name);
std::string LineItemLine(std::string_view name, std::string_view number);

} // namespace kelvor
