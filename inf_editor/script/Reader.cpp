/*
 * Turns the text of an INF script into a document. ParseINFText feeds the filled lines to
 * ScriptReader one by one; Take gathers them in Lines until an items line closes the header or a
 * seqend closes an item. Finish finds a place for the remainder and hands the document over.
 */
#include "inf_editor/script/Reader.h"

#include "inf_editor/script/Comments.h"
#include "inf_editor/script/ItemLine.h"
#include "platform/host/Ascii.h"
#include "platform/host/DosText.h"
#include "platform/host/File.h"

namespace kelvor {
namespace {

// Keywords match as prefixes, so "seq" covers "seqend" as well.
std::size_t IndentOf(std::string_view statement)
{
    constexpr std::pair<std::string_view, std::size_t> indents[] = {
        {"class:", 4}, {"message:", 8}, {"adjoin:", 8}, {"seq", 2}};
    for (const auto& [keyword, indent] : indents) {
        if (StartsWithIgnoringCase(statement, keyword))
            return indent;
    }
    return 6;
}

class ScriptReader {
public:
    explicit ScriptReader(ScriptWarnings& warnings) : Warnings(warnings) {}

    // The order of the tests matters: an items line counts even inside a comment.
    void Take(std::string_view line)
    {
        const auto begins = [&](std::string_view keyword) {
            return StartsWithIgnoringCase(line, keyword);
        };
        // TakeMarks has to be the first test, so that it sees each line; behind another one, `||`
        // could skip it and the comment state would go wrong.
        if (Comments.TakeMarks(line) || begins("inf") || begins("levelname")) {
            Add(line);
        } else if (begins(ItemsKeyword)) {
            Add(line);
            CloseEntry(HeaderText);
            // Only item: lines behind the last items line are counted.
            Document.ParsedItemCount = 0;
        } else if (Comments.IsOpen()) {
            Add(line);
        } else if (begins(ItemKeyword)) {
            TakeItemLine(line);
        } else {
            Add(line, IndentOf(line));
            if (begins("seqend"))
                CloseEntry(CurrentItemLine);
        }
    }

    // No line may be lost, so those behind the last closed entry get a place too.
    INFDocument Finish()
    {
        // Without a closed entry the whole script becomes the header, even if it has item: lines.
        if (Document.Entries.empty()) {
            CloseEntry(HeaderText);
        } else if (HoldsItemLine) {
            // An item whose seqend is missing still gets an entry of its own.
            CloseEntry(CurrentItemLine);
        } else {
            std::vector<std::string>& last = Document.Entries.back().ItemLines;
            last.insert(last.end(), Lines.begin(), Lines.end());
        }
        Document.FileLoaded = true;
        return std::move(Document);
    }

    bool HasCutLines() const { return LinesCut; }

private:
    void TakeItemLine(std::string_view line)
    {
        const std::size_t mark = CommentMarkPosition(line);
        NormalisedItemLine normalised = NormaliseItemLine(line.substr(0, mark));
        CurrentItemLine = std::move(normalised.ItemLine);
        // Cut before it is stored, so that the entry's listed text and its line in the memo agree.
        LinesCut |= CutToMaxLineLength(CurrentItemLine);
        if (normalised.Missing != Placeholder::None)
            Warnings.WarnDubious(std::string(line), CurrentItemLine);

        ++Document.ParsedItemCount;
        HoldsItemLine = true;
        Add(CurrentItemLine);
        if (mark < line.size())
            Take(line.substr(mark));
    }

    void Add(std::string_view line, std::size_t indent = 0)
    {
        std::string& stored = Lines.emplace_back(indent + line.size(), ' ');
        line.copy(stored.data() + indent, line.size());
        // The indent counts too: a line that fitted before may now be too long.
        LinesCut |= CutToMaxLineLength(stored);
    }

    void CloseEntry(const std::string& text)
    {
        // Moved line by line: the entry takes no more room than it needs, and `Lines` keeps its.
        Document.Entries.push_back(
            {text, {std::make_move_iterator(Lines.begin()), std::make_move_iterator(Lines.end())}});
        Lines.clear();
        HoldsItemLine = false;
    }

    ScriptWarnings& Warnings;
    INFDocument Document;
    CommentState Comments;
    std::vector<std::string> Lines; // of the entry that is not closed yet
    // Tells Finish whether the lines left over are an item or belong to the last entry.
    bool HoldsItemLine = false;
    // An item without an item: line is listed like the one before it.
    std::string CurrentItemLine = NormaliseItemLine(ItemKeyword).ItemLine;
    bool LinesCut = false;
};

} // namespace

INFDocument ParseINFFile(const std::string& path, ScriptWarnings& warnings)
{
    // The file's text lives only until the end of this statement, which is enough because the
    // document holds copies.
    INFDocument document = ParseINFText(ReadWholeFile(path), warnings);
    document.INFFileName = path;
    return document;
}

INFDocument ParseINFText(std::string_view text, ScriptWarnings& warnings)
{
    DosTextReader lines(text);
    ScriptReader reader(warnings);
    while (const auto line = lines.NextFilledLine())
        reader.Take(*line);
    if (lines.HasCutLines() || reader.HasCutLines())
        warnings.WarnLinesCut();
    return reader.Finish();
}

} // namespace kelvor
