// The number on the header's items line.
#pragma once

#include "inf_editor/script/Editing.h"

namespace kelvor {

// The items that were read, and those added and deleted since.
std::int16_t TrackedItemCount(const INFDocument& document);

// Shows the header with every items line rewritten, its comment apart. The next commit stores it.
void SetItemsCount(const ItemEditor& editor, std::int16_t count);

} // namespace kelvor
