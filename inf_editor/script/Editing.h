// One entry at a time is edited in a memo. These routines move text between memo and document.
#pragma once

#include "inf_editor/script/Document.h"
#include "platform/host/Controls.h"

namespace kelvor {

struct ItemEditor {
    INFDocument& Document;
    TextMemo& Memo;
    ScriptWarnings& Warnings;
};

// Stores a modified memo into the current entry, with its first item: line normalised and in lower
// case.
void CommitMemoItem(const ItemEditor& editor);

// Makes the entry the current one, dropping whatever the memo holds.
void ShowEntry(const ItemEditor& editor, std::size_t index);

// The same, but the memo's edits are stored first.
void ChooseEntry(const ItemEditor& editor, std::size_t index);

// Shows the entry before it. False for the header, which can't be deleted.
bool DeleteCurrentItem(const ItemEditor& editor);

} // namespace kelvor
