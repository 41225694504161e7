#include "inf_editor/script/ItemCount.h"

#include "inf_editor/script/ItemLine.h"
#include "inf_editor/script/_strings.h"
#include "platform/host/Ascii.h"

namespace kelvor {

std::int16_t TrackedItemCount(const INFDocument& document)
{
    return static_cast<std::int16_t>(document.ParsedItemCount + document.ItemCountDelta);
}

void SetItemsCount(const ItemEditor& editor, std::int16_t count)
{
    CommitMemoItem(editor);

    std::vector<std::string> header = editor.Document.Entries.at(0).ItemLines;
    for (std::string& line : header) {
        if (StartsWithIgnoringCase(line, ItemsKeyword))
            line = TStringParser(LowerCase(line))[1] + ' ' + std::to_string(count);
    }
    editor.Document.CurrentItem = 0;
    editor.Memo.SetLines(header);
    editor.Document.FileModified = true;
}

} // namespace kelvor
