/*
 * Works out the number of items and writes it on the header's items line. SetItemsCount changes
 * the memo only; entry 0 keeps its old lines until a commit.
 */
#include "inf_editor/script/ItemCount.h"

#include "inf_editor/script/ItemLine.h"
#include "inf_editor/script/_strings.h"
#include "platform/host/Ascii.h"
#include "platform/host/DosText.h"

namespace kelvor {
namespace {

// No comment mark may get lost: a comment that never closes takes every item with it.
std::string WithCount(const std::string& line, std::int16_t count)
{
    const std::size_t mark = CommentMarkPosition(line);
    const std::string comment = line.substr(mark);
    if (comment.starts_with("*/"))
        return line;

    const std::string counted =
        TStringParser(LowerCase(line.substr(0, mark)))[1] + ' ' + std::to_string(count);
    if (comment.empty())
        return counted;
    const bool fits = counted.size() + 1 + comment.size() <= MaxLineLength;
    return counted + std::string(fits ? " " : DosLineEnd) + comment;
}

} // namespace

std::int16_t TrackedItemCount(const INFDocument& document)
{
    return static_cast<std::int16_t>(document.ParsedItemCount + document.ItemCountDelta);
}

void SetItemsCount(const ItemEditor& editor, std::int16_t count)
{
    // Edits must be stored before the memo is refilled, and the header copied below may be the
    // entry being edited.
    CommitMemoItem(editor);

    std::vector<std::string> header = editor.Document.Entries.at(0).ItemLines;
    for (std::string& line : header) {
        if (StartsWithIgnoringCase(line, ItemsKeyword))
            line = WithCount(line, count);
    }
    editor.Document.CurrentItem = 0;
    editor.Memo.SetLines(header);
    editor.Document.FileModified = true;
}

} // namespace kelvor
