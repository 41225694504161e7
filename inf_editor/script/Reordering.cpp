/*
 * Tries out a new order on a list of indexes and leaves the document alone until ApplyOrder. Step
 * and Drop only work out a target; Move checks it for both.
 */
#include "inf_editor/script/Reordering.h"

#include <numeric>

namespace kelvor {

EntryOrder::EntryOrder(std::size_t count) : Order(count)
{
    std::iota(Order.begin(), Order.end(), 0);
}

bool EntryOrder::AcceptsDrop(int selected, int underMouse)
{
    // The header can be neither dragged nor dropped on. -1 under the mouse is accepted, as Drop
    // turns it into the last place.
    return selected > 0 && underMouse != 0;
}

std::optional<int> EntryOrder::Step(int selected, ReorderStep step)
{
    switch (step) {
    case ReorderStep::Top:
        return Move(selected, 1);
    case ReorderStep::Up:
        return Move(selected, selected - 1);
    case ReorderStep::Down:
        return Move(selected, selected + 1);
    case ReorderStep::Bottom:
        return Move(selected, LastPlace());
    }
    return std::nullopt;
}

std::optional<int> EntryOrder::Drop(int selected, int underMouse)
{
    return Move(selected, underMouse < 0 ? LastPlace() : underMouse);
}

std::optional<int> EntryOrder::Move(int from, int to)
{
    if (from < 1 || to < 1 || to > LastPlace() || from == to)
        return std::nullopt;
    const std::size_t moved = Order.at(from);
    // Moving place 1 to 3 in 0 1 2 3 leaves 0 2 3, then 0 2 3 1.
    Order.erase(Order.begin() + from);
    Order.insert(Order.begin() + to, moved);
    return to;
}

void ApplyOrder(const ItemEditor& editor, const EntryOrder& order)
{
    std::vector<INFEntry> entries;
    for (const std::size_t index : order.Indexes())
        entries.push_back(std::move(editor.Document.Entries.at(index)));
    editor.Document.Entries = std::move(entries);
    // This drops uncommitted edits, so they must be committed beforehand.
    ShowEntry(editor, 0);
    editor.Document.FileModified = true;
}

} // namespace kelvor
