// A new order of the entries, tried out beside the document. Entry 0 always stays first.
#pragma once

#include "inf_editor/script/Editing.h"

#include <optional>

namespace kelvor {

enum class ReorderStep { Top, Up, Down, Bottom };

// Places count from 0; -1 stands for no entry.
class EntryOrder {
public:
    explicit EntryOrder(std::size_t count = 0);

    // For each place, the index that its entry has in the document.
    const std::vector<std::size_t>& Indexes() const { return Order; }

    static bool AcceptsDrop(int selected, int underMouse);
    // Both return the selected entry's new place; nothing when it stays where it is.
    std::optional<int> Step(int selected, ReorderStep step);
    // A drop on no entry goes to the last place.
    std::optional<int> Drop(int selected, int underMouse);

private:
    std::optional<int> Move(int from, int to);
    int LastPlace() const { return static_cast<int>(Order.size()) - 1; }

    std::vector<std::size_t> Order;
};

// Puts the order into the document and shows the header.
void ApplyOrder(const ItemEditor& editor, const EntryOrder& order);

} // namespace kelvor
