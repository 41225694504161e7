/*
 * Checks how script text becomes entries, from splitting a line into words up to whole documents.
 * The reader cuts the text into a header and items, indents lines by keyword and rewrites item
 * lines in a normal form. Each test compares complete entries, so a lost, moved or altered line
 * shows up, and FakeWarnings records doubtful item lines and cuts.
 */
#include "inf_editor/script/Reader.h"

#include "inf_editor/script/_strings.h"
#include "tests/support/FakeControls.h"

#include <gmock/gmock.h>

namespace kelvor {

// Must stay outside the unnamed namespace, in that of INFEntry, for GoogleTest to find it by
// argument-dependent lookup.
void PrintTo(const INFEntry& entry, std::ostream* stream)
{
    *stream << entry.Text << ' ' << testing::PrintToString(entry.ItemLines);
}

namespace {

using Entries = std::vector<INFEntry>;

const std::string LinePlaceholder = "item: line    name: ??                    num: ??";

TEST(WordSplitters, SplitAtWhiteSpaceAndBehindColons)
{
    const std::tuple<std::string, Strings, Strings> cases[] = {
        {"", {}, {}},
        {" \t", {}, {}},
        {"  seq \r\n e\fd ", {"seq", "e\fd"}, {"seq", "e\fd"}},
        {"item:line num:3", {"item:line", "num:3"}, {"item:", "line", "num:", "3"}},
        {"a::b name: ", {"a::b", "name:"}, {"a:", ":", "b", "name:"}},
        {":y :z", {":y", ":z"}, {":", "y", ":z"}},
    };
    for (auto [line, plain, withColon] : cases) {
        // Element 0 of a parser is the whole line, and the words start at 1.
        plain.insert(plain.begin(), line);
        withColon.insert(withColon.begin(), line);
        EXPECT_EQ(Strings(TStringParser(line)), plain);
        EXPECT_EQ(Strings(TStringParserWithColon(line)), withColon);
    }
    // A text longer than the width is left alone, but the result is limited to 255 characters.
    EXPECT_EQ(PadRight("abc", 2) + PadRight("d", 3), "abcd  ");
    EXPECT_EQ(PadRight("abc", 300).size(), 255u);
}

class Reader : public testing::Test {
protected:
    Entries Read(const Strings& lines) { return ParseINFText(DosText(lines), Warnings).Entries; }

    FakeWarnings Warnings;
};

TEST_F(Reader, CutsEntriesAndIndentsByKeyword)
{
    // Line ends of all three kinds are mixed here, and \x1A, the DOS end-of-file mark, ends the
    // text. Leading blanks go and trailing ones stay. Keywords are whole words: "class:" is
    // indented by four, "classes" by six like other lines.
    const INFDocument document = ParseINFText(
        "   INF 1.0\r\n\r\n\tLevelName X \nITEMS 9\r/* first */\r\nitem: level\r\nSEQ\r\nclass: "
        "a\r\n"
        "classes\r\nmessage: \xE4\r\nadjoin: 1\r\nsequence\r\nSEQEND\r\nseqend\x1Aitem: unseen",
        Warnings);

    EXPECT_EQ(document.Entries,
              (Entries{{HeaderText, {"INF 1.0", "LevelName X ", "ITEMS 9"}},
                       {"item: level",
                        {"/* first */", "item: level", "  SEQ", "    class: a", "      classes",
                         "        message: \xE4", "        adjoin: 1", "  sequence", "  SEQEND"}},
                       {"item: level", {"  seqend"}}}));
    // One item line was read; neither the 9 in the header nor the second entry, which only repeats
    // the item text, counts.
    EXPECT_EQ(document.ParsedItemCount, 1);
}

TEST_F(Reader, NormalisesItemLinesAndWarnsOfPlaceholders)
{
    // Words count by position: in "item: x y name z 3" the fourth is the name and the sixth the
    // number, whatever stands in front of them.
    const std::tuple<std::string, std::string, bool> cases[] = {
        {"item: LEVEL more", "item: level", false},
        {"item: Sector x Elev1 more", "item: sector  name: Elev1", false},
        {"ITEM:LINE NAME:Door1 NUM:2 more", "item: line    name: Door1                 num: 2",
         false},
        {"item: x y a_name_of_22_character z 3",
         "item: line    name: a_name_of_22_character  num: 3", false},
        {"item: line name: Door1 num:", "item: line    name: Door1                 num: ??", true},
        {"item: sector name:", "item: sector  name: ??", true},
        {"item: line", LinePlaceholder, true},
        {"item:", LinePlaceholder, true},
    };
    for (const auto& [line, itemLine, warns] : cases) {
        Warnings = {};
        EXPECT_EQ(Read({line, "seqend"}), (Entries{{itemLine, {itemLine, "  seqend"}}}));
        // The vector holds one pair or, with a count of 0, none.
        EXPECT_EQ(Warnings.Dubious, std::vector(warns ? 1 : 0, std::pair(line, itemLine)));
    }
}

TEST_F(Reader, TracksOnlyCommentsThatOpenALine)
{
    // The inner comment does not end the outer one, so the seqend after it closes nothing. An item
    // line ends the header even inside a comment, but gives the entry no text. A mark late in a
    // line opens no comment, so "item: level" is recognised.
    EXPECT_EQ(Read({"/* open", "/* inner */", "seqend", "items in comment", "item: x", "*/",
                    "stop: 1 /* late", "item: level", "seqend /* unseen */", "seqend"}),
              (Entries{{HeaderText, {"/* open", "/* inner */", "seqend", "items in comment"}},
                       {"item: level",
                        {"item: x", "*/", "      stop: 1 /* late", "item: level",
                         "seqend /* unseen */", "  seqend"}}}));
}

TEST_F(Reader, ACommentOnAnItemLineMovesToALineOfItsOwn)
{
    // Once moved, the comment opens its line and is tracked, so the first seqend lies inside it
    // and does not close the item.
    EXPECT_EQ(Read({"item: sector name: A/* Why", "seqend", "*/", "seqend"}),
              (Entries{{"item: sector  name: A",
                        {"item: sector  name: A", "/* Why", "seqend", "*/", "  seqend"}}}));
}

TEST_F(Reader, DropsNoLineAtTheEnd)
{
    EXPECT_EQ(Read({}), (Entries{{HeaderText, {}}}));
    EXPECT_EQ(Read({"INF", "stop"}), (Entries{{HeaderText, {"INF", "      stop"}}}));
    // Lines behind the last seqend join the entry before them instead of starting a new one.
    EXPECT_EQ(Read({"seqend", "/* end */"}),
              (Entries{{LinePlaceholder, {"  seqend", "/* end */"}}}));
    EXPECT_EQ(Read({"items", "item: level", "seq"}),
              (Entries{{HeaderText, {"items"}}, {"item: level", {"item: level", "  seq"}}}));
}

TEST_F(Reader, WarnsOnceWhenItHasCutLines)
{
    // The limit of 255 applies after indenting: 249 + 6 just fits and 250 + 6 does not. Lines
    // starting with "inf" get no indentation. The item line grows from 254 to 260 characters when
    // normalised.
    const std::pair<Strings, int> cases[] = {
        {{std::string(249, 'x'), "inf" + std::string(252, 'x')}, 0},
        {{std::string(250, 'x')}, 1},
        {{"inf" + std::string(253, 'x'), std::string(999, 'x')}, 1},
        {{"item:sector n " + std::string(240, 'x')}, 1},
    };
    for (const auto& [lines, cuts] : cases) {
        Warnings = {};
        EXPECT_THAT(
            Read(lines).at(0).ItemLines,
            testing::AllOf(testing::SizeIs(lines.size()), testing::Each(testing::SizeIs(255))));
        EXPECT_EQ(Warnings.Cuts, cuts);
    }
}

} // namespace
} // namespace kelvor
