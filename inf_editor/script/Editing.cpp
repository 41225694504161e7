/*
 * Moves text between the memo and the document's current entry. CommitMemoItem stores the memo and
 * ShowEntry fills it; choosing and deleting are built on these. CurrentItem must name the entry
 * that the memo shows, or a commit would overwrite another one.
 */
#include "inf_editor/script/Editing.h"

#include "inf_editor/script/ItemLine.h"
#include "platform/host/Ascii.h"
#include "platform/host/DosText.h"

#include <algorithm>

namespace kelvor {
namespace {

// Replaces the memo's first item: line, if it has one, and lists the entry under it.
void RenormaliseItemLine(const ItemEditor& editor, INFEntry& entry)
{
    const std::vector<std::string> lines = editor.Memo.Lines();
    const auto line = std::ranges::find_if(
        lines, [](const std::string& text) { return StartsWithIgnoringCase(text, ItemKeyword); });
    if (line == lines.end())
        return;

    const std::size_t mark = CommentMarkPosition(*line);
    const NormalisedItemLine normalised = NormaliseItemLine(LowerCase(line->substr(0, mark)));
    entry.Text = normalised.ItemLine.substr(0, MaxLineLength);
    // Only a missing name is reported here; the reader also warns of a missing number.
    if (normalised.Missing == Placeholder::Name)
        editor.Warnings.WarnDubious(*line, entry.Text);

    std::string replacement = normalised.ItemLine;
    if (mark < line->size())
        replacement.append(DosLineEnd).append(*line, mark);
    editor.Memo.ReplaceLine(line - lines.begin(), replacement);
}

// Returns whether there was anything to cut.
bool CutLongLines(TextMemo& memo)
{
    bool cut = false;
    std::vector<std::string> lines = memo.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (CutToMaxLineLength(lines[i])) {
            memo.ReplaceLine(i, lines[i]);
            cut = true;
        }
    }
    return cut;
}

} // namespace

void CommitMemoItem(const ItemEditor& editor)
{
    if (!editor.Memo.Modified())
        return;

    INFEntry& entry = editor.Document.Entries.at(editor.Document.CurrentItem);
    bool linesCut = CutLongLines(editor.Memo);
    RenormaliseItemLine(editor, entry);
    // `|=` makes the call even when something was cut before; `||` would skip it.
    linesCut |= CutLongLines(editor.Memo); // padding may have made the item: line too long

    entry.ItemLines = editor.Memo.Lines();
    editor.Memo.ClearModified();
    editor.Document.FileModified = true;
    if (linesCut)
        editor.Warnings.WarnLinesCut();
}

void ShowEntry(const ItemEditor& editor, std::size_t index)
{
    editor.Memo.SetLines(editor.Document.Entries.at(index).ItemLines);
    editor.Memo.ClearModified();
    editor.Document.CurrentItem = index;
}

void ChooseEntry(const ItemEditor& editor, std::size_t index)
{
    CommitMemoItem(editor);
    // Choosing the current entry again only commits it.
    if (index != editor.Document.CurrentItem)
        ShowEntry(editor, index);
}

bool DeleteCurrentItem(const ItemEditor& editor)
{
    INFDocument& document = editor.Document;
    if (document.CurrentItem == 0)
        return false;
    // No commit comes first, because the memo's edits belong to the entry that goes. ShowEntry
    // then replaces them and clears the modified flag, so they can't end up in the neighbour. The
    // test above keeps `CurrentItem - 1` from wrapping below 0.
    document.Entries.erase(document.Entries.begin() + document.CurrentItem);
    ShowEntry(editor, document.CurrentItem - 1);
    document.FileModified = true;
    --document.ItemCountDelta;
    return true;
}

} // namespace kelvor
