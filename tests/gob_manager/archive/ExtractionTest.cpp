/*
 * Runs ExtractGobFiles on small archives in a temporary directory and checks the files, questions
 * and reports that come out. The fixture puts the archive into the same directory the entries go
 * to, and compares its bytes afterwards. FakeList holds the selected names, FakeGauge records the
 * progress, and FakeUser answers questions in order from a string of y and n, which has to be set
 * before the extraction.
 */
#include "tests/support/FakeControls.h"
#include "tests/support/Gobs.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace kelvor {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class Extraction : public testing::Test {
protected:
    void Extract(const std::string& archive, const Strings& names)
    {
        const std::string path = Dir.Write("out/A.GOB", archive);
        ExtractGobFiles(Dir / "out", path, FakeList(names), &Gauge, User);
        EXPECT_EQ(Contents(path), archive);
    }

    TempDir Dir;
    FakeGauge Gauge;
    FakeUser User;
};

TEST_F(Extraction, WritesTheSelectedEntriesUnderTheirStoredNames)
{
    // The single y after 2 MiB of x makes a lost tail visible.
    const std::string big = std::string(2 * 1024 * 1024, 'x') + 'y';
    // The selection differs in case from the stored names; the files get the stored spelling.
    Extract(Gob({{"Big.BM", big}, {"OTHER", "o"}, {"EMPTY", ""}}), {"empty", "BIG.bm"});

    EXPECT_EQ(Dir.Names("out"), (Strings{"A.GOB", "Big.BM", "EMPTY"}));
    EXPECT_TRUE(Dir.Read("out/Big.BM") == big);
    EXPECT_EQ(Dir.Read("out/EMPTY"), "");
    EXPECT_EQ(Gauge.MaxValue, 2);
    EXPECT_THAT(Gauge.Positions, ElementsAre(0, 1, 2, 0));
    EXPECT_THAT(Gauge.PaintedAt, ElementsAre(0));
}

TEST_F(Extraction, AsksBeforeOverwritingAFileOfAnyCase)
{
    Dir.Write("out/secbase.lev", "old");
    Dir.Write("out/.dot", "old");
    User.Answers = "yny";
    // The first y replaces the contents of secbase.lev but keeps its spelling on disk, and n
    // leaves .dot alone. The one name TWIN selects both TWIN and twin: the first is written
    // without a question, the second then finds that file, and the last y leaves 2 in it.
    Extract(Gob({{"SECBASE.LEV", "new"}, {".DOT", "new"}, {"TWIN", "1"}, {"twin", "2"}}),
            {"SECBASE.LEV", ".DOT", "TWIN"});

    EXPECT_THAT(User.Questions,
                ElementsAre("Overwrite " + Dir / "out/secbase.lev", "Overwrite " + Dir / "out/.dot",
                            "Overwrite " + Dir / "out/TWIN"));
    EXPECT_EQ(Dir.Names("out"), (Strings{".dot", "A.GOB", "TWIN", "secbase.lev"}));
    EXPECT_EQ(Dir.Read("out/secbase.lev") + Dir.Read("out/.dot") + Dir.Read("out/TWIN"), "newold2");
    EXPECT_THAT(Gauge.Positions, ElementsAre(0, 1, 2, 3, 0));
}

TEST_F(Extraction, NothingIsWrittenOutsideTheDirectory)
{
    Dir.Write("outside", "old");
    fs::create_directory(Dir / "out");
    fs::create_symlink("../outside", Dir / "out/LINK");
    // Only what follows the last slash, backslash or colon is used, so ../X becomes X inside out,
    // while "..", "a/." and "a/" give no file and no report. The one answer is for LINK: the link
    // itself is replaced, because writing through it would change outside.
    const Strings names = {"../X", "..\\Y", "C:Z", "..", "a/.", "a/", "LINK"};
    std::vector<NamedBytes> entries;
    for (const std::string& name : names)
        entries.push_back({name, "new"});
    User.Answers = "y";

    Extract(Gob(entries), names);

    EXPECT_EQ(Dir.Names(), (Strings{"out", "outside"}));
    EXPECT_EQ(Dir.Names("out"), (Strings{"A.GOB", "LINK", "X", "Y", "Z"}));
    EXPECT_EQ(Dir.Read("outside") + Dir.Read("out/LINK"), "oldnew");
    EXPECT_EQ(User.Reports, Strings{});
}

TEST_F(Extraction, FailuresLeaveNothingBehindAndAreNamedTogether)
{
    Dir.Write("out/FOLDER/file", "");
    Dir.Write("out/OLD", "old");
    // Data starts at offset 8, behind the header. FAR reaches past the end, a.gob would overwrite
    // the archive being read, FOLDER is a directory, and OLD and LARGE need 50 bytes where the
    // limit below allows 10. GOOD needs 2 and succeeds.
    const std::string path =
        Dir.Write("out/A.GOB", RawGob(std::string(50, 'x'),
                                      {GobRecord(8, 9999, "FAR"), GobRecord(8, 1, "a.gob"),
                                       GobRecord(8, 1, "FOLDER"), GobRecord(8, 50, "OLD"),
                                       GobRecord(8, 50, "LARGE"), GobRecord(8, 2, "GOOD")}));
    User.Answers = "y";
    {
        const FileSizeLimit limit(10);
        ExtractGobFiles(Dir / "out", path,
                        FakeList({"FAR", "A.GOB", "FOLDER", "OLD", "LARGE", "GOOD"}), nullptr,
                        User);
    }

    EXPECT_EQ(Dir.Names("out"), (Strings{"A.GOB", "FOLDER", "GOOD", "OLD"}));
    EXPECT_EQ(Dir.Read("out/OLD"), "old");
    EXPECT_TRUE(IsGobFile(path));
    EXPECT_THAT(User.Reports,
                ElementsAre(AllOf(HasSubstr("/FAR:"), HasSubstr("/A.GOB:"), HasSubstr("/FOLDER:"),
                                  HasSubstr("/OLD:"), HasSubstr("/LARGE:"))));
}

} // namespace
} // namespace kelvor
