/*
 * Checks the path of an edit from the memo through the document to the saved script. A change in
 * the memo reaches the document when it is committed, so several tests leave text pending in the
 * memo and check that another operation does not lose it. Entry 0 is the script's header and the
 * items start at index 1. The last test covers moves within an EntryOrder and needs no document.
 */
#include "inf_editor/script/ItemCount.h"
#include "inf_editor/script/Reader.h"
#include "inf_editor/script/Reordering.h"
#include "inf_editor/script/SpeedWriterText.h"
#include "inf_editor/script/Writer.h"
#include "platform/host/DosText.h"
#include "platform/host/FileError.h"
#include "tests/support/FakeControls.h"
#include "tests/support/SuiteEditorSocket.h"

#include <gmock/gmock.h>

namespace kelvor {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

// Its caret is always at the end.
class FakeMemo final : public TextMemo {
public:
    Strings Lines() const override
    {
        Strings lines;
        for (std::size_t start = 0; start < Text.size();) {
            // Without a further line end find() gives npos, and the cap takes the rest of the
            // text. A final line end adds no empty line, and an empty text gives no lines.
            const std::size_t end = std::min(Text.find(DosLineEnd, start), Text.size());
            lines.push_back(Text.substr(start, end - start));
            start = end + DosLineEnd.size();
        }
        return lines;
    }

    // Goes through ReplaceSelection and so sets the modified flag: lines put in by the program
    // count as an edit until ClearModified is called.
    void SetLines(const Strings& lines) override
    {
        Text.clear();
        ReplaceSelection(DosText(lines));
    }

    void ReplaceLine(std::size_t index, std::string_view text) override
    {
        Strings lines = Lines();
        // at() throws std::out_of_range if there is no such line.
        lines.at(index) = text;
        SetLines(lines);
    }

    void ReplaceSelection(std::string_view text) override
    {
        Text += text;
        IsModified = true;
    }

    bool Modified() const override { return IsModified; }
    void ClearModified() override { IsModified = false; }

private:
    std::string Text;
    bool IsModified = false;
};

class Editing : public testing::Test {
protected:
    Editing() { ShowEntry(Editor, 1); }

    // Also checks that the memo ends up showing the lines as stored, since a commit may rewrite,
    // split or cut them. The result refers to the live entry, so a later commit changes what the
    // caller sees through it.
    const INFEntry& Commit(const Strings& lines)
    {
        Memo.SetLines(lines);
        CommitMemoItem(Editor);
        EXPECT_EQ(Memo.Lines(), Current().ItemLines);
        return Current();
    }

    const INFEntry& Current() const { return Document.Entries.at(Document.CurrentItem); }

    // The order of these members matters: Document's initialiser writes into Dir and hands
    // Warnings to the parser, and Editor is built from the three members before it.
    TempDir Dir;
    FakeWarnings Warnings;
    FakeMemo Memo;
    // The header claims 7 items but the script holds 2, which tells the written number from a real
    // count.
    INFDocument Document = ParseINFFile(
        Dir.Write("a.inf", "ITEMS 7\nitem: sector name: A\nseqend\nitem: level\nseqend"), Warnings);
    const ItemEditor Editor{Document, Memo, Warnings};
};

TEST_F(Editing, AnUntouchedMemoIsNotCommitted)
{
    CommitMemoItem(Editor);
    EXPECT_FALSE(Document.FileModified);
    EXPECT_EQ(Current().Text, "item: sector  name: A");
}

TEST_F(Editing, ACommitNormalisesTheFirstItemLineInLowerCase)
{
    const INFEntry& entry =
        Commit({" item: indented", "ITEM: Line name: Door", "item: Second", ""});

    EXPECT_EQ(entry.Text, "item: line    name: door                  num: ??");
    EXPECT_THAT(entry.ItemLines, ElementsAre(" item: indented", entry.Text, "item: Second", ""));
    EXPECT_TRUE(Warnings.Dubious.empty());
    EXPECT_TRUE(Document.FileModified);
    EXPECT_FALSE(Memo.Modified());

    // Without an item line the entry keeps the text it had.
    EXPECT_THAT(Commit({"no item line"}).Text, StartsWith("item: line    name: door"));
    EXPECT_EQ(Commit({"Item: SECTOR"}).Text, "item: sector  name: ??");
    EXPECT_THAT(Warnings.Dubious, ElementsAre(testing::Pair("Item: SECTOR", entry.Text)));
}

TEST_F(Editing, ACommitKeepsCommentMarksAndReportsCutsOnce)
{
    // Rebuilding the item line drops surplus words such as End, but the text from the first
    // comment mark on moves to a line of its own.
    EXPECT_THAT(Commit({"item: level End */ x /* Y"}).ItemLines,
                ElementsAre("item: level", "*/ x /* Y"));

    // The typed item line has 14 + 240 = 254 characters, but its normal form has 20 + 240 = 260
    // and is cut to 255, leaving 235 of the x's. The second line is cut from 300 to 255. Both cuts
    // together give one warning.
    const std::string tooLong(300, 'x');
    EXPECT_THAT(Commit({"item:sector n " + tooLong.substr(60), tooLong}).ItemLines,
                ElementsAre("item: sector  name: " + tooLong.substr(65), tooLong.substr(45)));
    EXPECT_EQ(Warnings.Cuts, 1);
}

TEST_F(Editing, TheItemCountFollowsNewItemsAndDeletesOnly)
{
    WriteSpeedText(Editor, {});
    EXPECT_EQ(TrackedItemCount(Document), 2);
    Document.NewItemMode = true;
    WriteSpeedText(Editor, {});
    EXPECT_EQ(TrackedItemCount(Document), 3);

    // Deleting the new item makes the sector item before it current, so the second call removes
    // that one. The third is refused and leaves the level item in place.
    EXPECT_TRUE(DeleteCurrentItem(Editor));
    EXPECT_TRUE(DeleteCurrentItem(Editor));
    EXPECT_FALSE(DeleteCurrentItem(Editor));
    EXPECT_EQ(TrackedItemCount(Document), 1);
    EXPECT_THAT(Document.EntryTexts(), ElementsAre(HeaderText, "item: level"));
}

TEST_F(Editing, SettingTheCountRewritesEveryItemsLine)
{
    // A line counts if it starts with "items" in the first column, in any case. Its first word is
    // kept in lower case and the rest gives way to the number, so "Items:7 8" becomes "items:7
    // -2".
    Document.Entries[0].ItemLines = {"ITEMS 7 more", " items 7", "Items:7 8", "itemsX"};
    Memo.ReplaceSelection("pending");

    SetItemsCount(Editor, -2);
    // Committing afterwards must not bring the old count back from the memo.
    CommitMemoItem(Editor);

    EXPECT_THAT(Document.Entries[0].ItemLines,
                ElementsAre("items -2", " items 7", "items:7 -2", "itemsx -2"));
    EXPECT_EQ(Document.Entries[1].ItemLines.back(), "pending");
}

TEST_F(Editing, SettingTheCountLosesNoCommentMark)
{
    // The comment has 249 characters. Behind "ITEMS " it just fits into 255, but behind "items 1 "
    // it would need 257, so it gets its own line.
    const std::string longComment = "/* " + std::string(243, 'x') + " */";
    const std::pair<Strings, Strings> cases[] = {
        {{"/* Notes:", "Items are checked */", "ITEMS 7"},
         {"/* Notes:", "Items are checked */", "items 1"}},
        {{"/*", "Items */ 7 /* x */"}, {"/*", "Items */ 7 /* x */"}},
        {{"ITEMS 7 /* Recount", "*/"}, {"items 1 /* Recount", "*/"}},
        {{"ITEMS/*A*/  B"}, {"items 1 /*A*/  B"}},
        {{"ITEMS " + longComment}, {"items 1", longComment}}, // one line would be cut
    };
    for (const auto& [before, after] : cases) {
        Document.Entries[0].ItemLines = before;
        SetItemsCount(Editor, 1);
        CommitMemoItem(Editor);
        EXPECT_EQ(Document.Entries[0].ItemLines, after);
    }
}

TEST_F(Editing, TheSpeedWriterWritesANewElevatorBehindTheCurrentItem)
{
    Memo.ReplaceSelection("pending");
    Document.NewItemMode = true;

    // Stops are numbered from 0, and each message repeats the number of its stop. An event mask of
    // 0 is still written, and the sector name ends up in lower case.
    WriteSpeedText(Editor, {.Item = ItemKind::Line,
                            .SectorName = "S",
                            .LineNumber = 7,
                            .WithSeq = true,
                            .Class = ClassKind::Elevator,
                            .ClassName = "elevator inv",
                            .MasterOff = true,
                            .WithMessages = true,
                            .EventMask = 0,
                            .SlavesOrClients = {"x"},
                            .Speed = 10,
                            .StopCount = 2});

    EXPECT_EQ(Document.Entries[1].ItemLines.back(), "pending");
    EXPECT_EQ(Document.CurrentItem, 2u);
    EXPECT_EQ(Current().Text, "item: line    name: s                     num: 7");
    EXPECT_EQ(
        Current().ItemLines,
        (Strings{Current().Text, "  seq", "    class: elevator inv", "      master: off",
                 "      event_mask: 0", "      speed: 10", "      stop: 0", "        message: 0",
                 "      stop: 1", "        message: 1", "      slave: x", "  seqend"}));
}

TEST_F(Editing, ATriggerGetsClientsButNoSpeedOrStops)
{
    // Speed and stops are set on purpose to show that a trigger ignores them. Here the messages go
    // under the clients, whereas the elevator above has them under its stops.
    SpeedWriterChoices choices;
    choices.Class = ClassKind::Trigger;
    choices.WithMessages = true;
    choices.SlavesOrClients = {"x", "y"};
    choices.Speed = choices.StopCount = 3;
    Memo.SetLines({});

    WriteSpeedText(Editor, choices);

    EXPECT_THAT(Current().ItemLines,
                ElementsAre("", "    class: ", "      client: x",
                            "        message: ", "      client: y", "        message: "));
}

TEST_F(Editing, TheHeaderIsGeneratedUntilTheScriptBeginsWithOne)
{
    std::tm local{};
    // tm counts years from 1900 and months from 0, so this is 4 March 1995. The -1 lets mktime()
    // find out about summer time, which makes the result local midnight.
    local.tm_year = 95, local.tm_mon = 2, local.tm_mday = 4, local.tm_isdst = -1;
    const std::time_t midnight = std::mktime(&local);

    const std::string first = ScriptText(Document, {"Kim", " "}, midnight + 61);
    EXPECT_EQ(first,
              DosText({"/* GENERATED BY KELVOR ON 03/04/95 00:01:01",
                       "   KELVOR is a tool suite by the KELVOR developers", " ", "   AUTHOR Kim",
                       "   EMAIL   ", " ", "*/", " ", "ITEMS 7", " ", "item: sector  name: A",
                       "  seqend", " ", "item: level", "  seqend", " "}));

    // The parsed script already begins with the header comment, so the old time stays and no
    // second header is added. Reading has removed the indentation.
    const std::string second = ScriptText(ParseINFText(first, Warnings), {}, midnight);
    EXPECT_THAT(second, StartsWith("/* GENERATED BY KELVOR ON 03/04/95 00:01:01\r\nKELVOR is"));

    // Without its header lines the script begins with an item, so a header is generated again. At
    // exactly midnight the time is left out.
    Document.Entries[0].ItemLines.clear();
    EXPECT_THAT(ScriptText(Document, {}, midnight),
                StartsWith("/* GENERATED BY KELVOR ON 03/04/95\r\n"));
}

TEST_F(Editing, OnlyASuccessfulSaveNotifiesAndClearsTheFlag)
{
    setenv("XDG_RUNTIME_DIR", Dir.Path().c_str(), 1);
    const SuiteEditorSocket suiteEditor(Dir.Path());
    const std::string before = Dir.Read("a.inf");
    Memo.ReplaceSelection("pending");
    {
        // The generated header alone is longer than 100 bytes, so writing fails part of the way.
        // The limit must end with this block, before the second save.
        const FileSizeLimit limit(100);
        EXPECT_THROW(SaveINFFile(Editor, {}), FileError);
    }
    EXPECT_EQ(Dir.Read("a.inf"), before);
    EXPECT_TRUE(Document.FileModified);
    EXPECT_EQ(suiteEditor.Receive(), "");

    SaveINFFile(Editor, {});
    EXPECT_THAT(Dir.Read("a.inf"), testing::HasSubstr("pending\r\n"));
    EXPECT_FALSE(Document.FileModified);
    EXPECT_EQ(suiteEditor.Receive(), SavedNotification);
}

TEST(Reordering, MovesNeverTouchTheFirstPlace)
{
    // Runs a move on a fresh order of five and spells the result, H to N being the original places
    // 0 to 4. A digit at the end is the new place; without one the move was refused.
    const auto after = [](auto move) {
        EntryOrder order(5);
        const std::optional<int> place = move(order);
        std::string letters;
        for (const std::size_t index : order.Indexes())
            letters += "HKLMN"[index];
        return place ? letters + std::to_string(*place) : letters;
    };
    using enum ReorderStep;
    // Top means place 1, as H must stay in front: M from place 3 gives "HMKLN1". Moves from place
    // 0, from outside the list or beyond its ends are refused.
    const std::tuple<int, ReorderStep, std::string> steps[] = {
        {3, Top, "HMKLN1"}, {3, Up, "HKMLN2"},  {1, Down, "HLKMN2"}, {1, Bottom, "HLMNK4"},
        {1, Top, "HKLMN"},  {1, Up, "HKLMN"},   {4, Down, "HKLMN"},  {4, Bottom, "HKLMN"},
        {0, Down, "HKLMN"}, {-1, Top, "HKLMN"},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(after([&](EntryOrder& order) { return order.Step(get<0>(step), get<1>(step)); }),
                  get<2>(step));
    }
    EXPECT_EQ(after([](EntryOrder& order) { return order.Drop(4, 2); }), "HKNLM2");
    // A target of -1 drops the entry behind the last one.
    EXPECT_EQ(after([](EntryOrder& order) { return order.Drop(2, -1); }), "HKMNL4");
}

} // namespace
} // namespace kelvor
