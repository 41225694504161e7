// The rules behind the selection menus of the file list and the entry list.
#pragma once

#include "platform/host/Controls.h"

namespace kelvor {

// The file list shows every name in lower case, so there the case of a name can't matter. The entry
// list shows names as they are stored, and only those in upper case match.
enum class NameCase { Any, Upper };

void SelectAll(SelectableList& list);
void DeselectAll(SelectableList& list);
void InvertSelection(SelectableList& list);

// These add to the selection. They take their text in upper case, the extension with its dot.
void SelectExtension(SelectableList& list, std::string_view extension, NameCase nameCase);
void SelectLevel(SelectableList& list, std::string_view level, NameCase nameCase);

} // namespace kelvor
