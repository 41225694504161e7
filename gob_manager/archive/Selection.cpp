/*
 * Works out a full set of selection flags, one for each item, and hands it to the list in a single
 * call. The extension and level rules share one loop and differ only in the part of a name that
 * they compare.
 */
#include "gob_manager/archive/Selection.h"

#include "platform/host/Ascii.h"
#include "platform/host/Paths.h"

namespace kelvor {
namespace {

void SelectWhere(SelectableList& list, std::string_view (*partOf)(std::string_view),
                 std::string_view wanted, NameCase nameCase)
{
    // Starting from the present flags is what makes a rule add to the selection: the loop sets
    // flags and clears none.
    std::vector<bool> flags = list.Selection();
    for (std::size_t i = 0; i < flags.size(); ++i) {
        const std::string_view part = partOf(list.Items()[i]);
        if (nameCase == NameCase::Any ? EqualsIgnoringCase(part, wanted) : part == wanted)
            flags[i] = true;
    }
    list.SetSelection(flags);
}

} // namespace

void SelectAll(SelectableList& list)
{
    list.SetSelection(std::vector<bool>(list.Items().size(), true));
}

void DeselectAll(SelectableList& list)
{
    list.SetSelection(std::vector<bool>(list.Items().size(), false));
}

void InvertSelection(SelectableList& list)
{
    std::vector<bool> flags = list.Selection();
    flags.flip();
    list.SetSelection(flags);
}

void SelectExtension(SelectableList& list, std::string_view extension, NameCase nameCase)
{
    SelectWhere(list, ExtensionOf, extension, nameCase);
}

void SelectLevel(SelectableList& list, std::string_view level, NameCase nameCase)
{
    SelectWhere(list, BaseNameOf, level, nameCase);
}

} // namespace kelvor
