/*
 * Checks that adding to and removing from an archive either gives exactly the expected bytes or
 * leaves the old archive as it was. AddGobFiles and RemoveGobFiles write the whole archive anew,
 * with a .~B~ backup and a .~D~ temporary name beside it, so most checks compare both the archive
 * and the directory listing. The tests force failures with size limits, and with Gauge.OnProgress,
 * which runs code in the middle of a rebuild. Files to add come from a second directory, which
 * keeps the listing of the first one simple.
 */
#include "platform/host/FileError.h"
#include "tests/support/FakeControls.h"
#include "tests/support/Gobs.h"

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>

namespace kelvor {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Rebuild : public testing::Test {
protected:
    // Every file holds its own name.
    FakeList Add(const Strings& names)
    {
        for (const std::string& name : names)
            Files.Write(name, name);
        FakeList list(names);
        AddGobFiles(Files.Path(), Archive, list, &Gauge, User);
        return list;
    }

    void Remove(const Strings& names) { RemoveGobFiles(Archive, FakeList(names), &Gauge); }

    // Tries to remove A and expects a FileError with this reason. The listing is compared too, so
    // a refusal may not leave a temporary file behind.
    void ExpectRefused(const std::string& reason)
    {
        const std::string before = Contents(Archive);
        const Strings names = Dir.Names();
        EXPECT_THAT([&] { Remove({"A"}); }, ThrowsMessage<FileError>(HasSubstr(reason)));
        EXPECT_EQ(Contents(Archive), before);
        EXPECT_EQ(Dir.Names(), names);
    }

    TempDir Dir;
    TempDir Files;
    // Dir and Old have to be declared before Archive, whose initializer uses both.
    const std::string Old = Gob({{"A", "aaa"}, {"B", "bb"}});
    std::string Archive = Dir.Write("dark.gob", Old);
    FakeGauge Gauge;
    FakeUser User;
};

TEST_F(Rebuild, KeptEntriesComeFirstWithTheirNameBytesThenTheAddedFiles)
{
    // The length is given because the name contains a zero byte, where a plain literal would end.
    const std::string padded("B\0junk", 6);
    // The data lies in the opposite order of the records: bb at 8, an unused gap from 10 to 14,
    // aaa at 15. The result follows the records and drops the gap.
    Dir.Write("dark.gob", RawGob("bb gap aaa", {GobRecord(15, 3, "A"), GobRecord(8, 2, padded)}));
    Dir.Write("dark.~D~", "left over");

    Add({"fuelstat.wax", "z"});

    EXPECT_EQ(Contents(Archive),
              Gob({{"A", "aaa"}, {padded, "bb"}, {"FUELSTAT.WAX", "fuelstat.wax"}, {"Z", "z"}}));
    EXPECT_EQ(Dir.Names(), Strings{"dark.gob"});
    EXPECT_EQ(Gauge.MaxValue, 4);
    EXPECT_THAT(Gauge.Positions, ElementsAre(0, 1, 2, 3, 4, 0));
}

TEST_F(Rebuild, AnswersToReplaceDecideWhatStaysAndWhatComes)
{
    // The added files a and c hold their own names. With yy both A and a go, and the new A follows
    // B. A first n keeps both old entries, drops the file and ends the questions. With yn the old
    // A goes and a stays, yet the file is still added.
    const std::pair<std::string, std::vector<NamedBytes>> cases[] = {
        {"yy", {{"B", "b"}, {"A", "a"}, {"C", "c"}}},
        {"n", {{"A", "1"}, {"B", "b"}, {"a", "2"}, {"C", "c"}}},
        {"yn", {{"B", "b"}, {"a", "2"}, {"A", "a"}, {"C", "c"}}},
    };
    for (const auto& [answers, entries] : cases) {
        Dir.Write("dark.gob", Gob({{"A", "1"}, {"B", "b"}, {"a", "2"}}));
        User = {};
        User.Answers = answers;

        const FakeList list = Add({"a", "c"});

        EXPECT_EQ(Contents(Archive), Gob(entries)) << answers;
        EXPECT_EQ(User.Questions.size(), answers.size());
        EXPECT_EQ(User.Questions.at(0), "Replace A");
        EXPECT_THAT(list.Flags, ElementsAre(answers != "n", true));
    }
}

TEST_F(Rebuild, FilesThatCannotBecomeEntriesAreNamedAndTheOthersAdded)
{
    // In order: the archive itself, its temporary name in another case, a good file, a second file
    // that would also become NEW, a name of 13 characters, which is one too many, and a name with
    // a colon.
    FakeList list({"dark.gob", "DARK.~d~", "New", "new", "thirteen.char", "a:b"});
    for (const char* name : {"DARK.~d~", "New", "new", "thirteen.char", "a:b"})
        Dir.Write(name, name);

    AddGobFiles(Dir.Path(), Archive, list, nullptr, User);

    EXPECT_EQ(Contents(Archive), Gob({{"A", "aaa"}, {"B", "bb"}, {"NEW", "New"}}));
    EXPECT_THAT(User.Reports, ElementsAre(AllOf(HasSubstr("\ndark.gob:"), HasSubstr("\nDARK.~d~:"),
                                                HasSubstr("\nnew:"), HasSubstr("\nthirteen.char:"),
                                                HasSubstr("\na:b:"))));
}

TEST_F(Rebuild, RemovesEveryEntryOfASelectedName)
{
    Dir.Write("dark.gob", Gob({{"A", "1"}, {"B", "2"}, {"a", "3"}}));
    Remove({});
    EXPECT_EQ(Gauge.MaxValue, -1);

    Remove({"A"});
    EXPECT_EQ(Contents(Archive), Gob({{"B", "2"}}));
    // The two removed entries count as steps as well as the kept one.
    EXPECT_EQ(Gauge.MaxValue, 3);
    Remove({"b"});
    EXPECT_EQ(Contents(Archive), Gob({}));
}

TEST_F(Rebuild, KeepsPermissionsAndWorksWhereALinkLeads)
{
    fs::permissions(Archive, fs::perms(0640));
    fs::create_symlink(Archive, Files / "link.gob");

    // The rebuild has to happen beside the file the link leads to; renaming a new file over the
    // link would replace the link and leave the real archive unchanged.
    RemoveGobFiles(Files / "link.gob", FakeList({"A"}), nullptr);

    EXPECT_TRUE(fs::is_symlink(Files / "link.gob"));
    EXPECT_EQ(Contents(Archive), Gob({{"B", "bb"}}));
    EXPECT_EQ(fs::status(Archive).permissions(), fs::perms(0640));
}

TEST_F(Rebuild, IsRefusedWhereItCouldLoseData)
{
    Archive = Dir.Write("readonly.gob", Old);
    fs::permissions(Archive, fs::perms(0444));
    ExpectRefused("read-only");

    Archive = Dir.Write("text.gob", "Not an archive at all");
    ExpectRefused("not a GOB file");

    for (const char* name : {"one.~B~", "two.~D~"}) {
        Archive = Dir.Write(name, Old);
        ExpectRefused("named like a temporary file");
    }

    // The file one.~B~ is still there from the loop above and is taken for the backup of one.gob,
    // so this step has to come after the loop.
    Archive = Dir.Write("one.gob", Old);
    ExpectRefused("interrupted change");

    // A kept entry without its data cannot be copied, so removing A is refused. Removing FAR
    // itself works, as its data is not needed.
    Archive = Dir.Write("far.gob", RawGob("a", {GobRecord(8, 1, "A"), GobRecord(8, 999, "FAR")}));
    ExpectRefused("FAR lies outside");
    Remove({"FAR"});
    EXPECT_EQ(Contents(Archive), Gob({{"A", "a"}}));
}

TEST_F(Rebuild, IsRefusedWhenTheResultWouldPassTwoGibibytes)
{
    // Old takes 59 bytes and a directory record 21, so the file gets 2147483568 bytes and the
    // result would have 2147483648, one more than INT32_MAX. Resizing gives the file its length
    // without writing that much data.
    fs::resize_file(Files.Write("huge", ""), INT32_MAX - Old.size() - 21 + 1);
    FakeList list({"huge"});

    EXPECT_THAT([&] { AddGobFiles(Files.Path(), Archive, list, nullptr, User); },
                ThrowsMessage<FileError>(HasSubstr("2 GiB")));
    EXPECT_EQ(Contents(Archive), Old);
}

TEST_F(Rebuild, DoesNotUndoAnotherProgramsChange)
{
    const std::string theirs = Gob({{"THEIRS", "x"}});
    // Replaces the archive while the rebuild is running. Putting the old bytes back at that point
    // would destroy the other program's work.
    Gauge.OnProgress = [&](int) { Dir.Write("dark.gob", theirs); };
    EXPECT_THAT([&] { Remove({"A"}); }, ThrowsMessage<FileError>(HasSubstr("Another program")));
    EXPECT_EQ(Contents(Archive), theirs);
}

TEST_F(Rebuild, AWriteFailureAtAnyBytePutsTheOldArchiveBack)
{
    const std::string expected = Gob({{"A", "aaa"}, {"B", "bb"}, {"NEW", "data"}});
    Files.Write("new", "data");
    FakeList list({"new"});
    const auto addWithin = [&](std::size_t bytes) {
        const FileSizeLimit limit(bytes);
        AddGobFiles(Files.Path(), Archive, list, &Gauge, User);
    };

    // The result has 84 bytes, so limits from 0 to 83 must fail and 84 must do. The limit still
    // holds while the old archive is put back, so below 59 bytes that cannot be done by writing a
    // copy. The same list serves all rounds, so a failure must leave its selection usable.
    for (std::size_t bytes = 0; bytes < expected.size(); ++bytes) {
        ASSERT_THROW(addWithin(bytes), FileError) << bytes;
        ASSERT_EQ(Contents(Archive), Old) << bytes;
        ASSERT_EQ(Dir.Names(), Strings{"dark.gob"}) << bytes;
        ASSERT_EQ(Gauge.Positions.back(), 0);
    }
    addWithin(expected.size());
    EXPECT_EQ(Contents(Archive), expected);
}

TEST_F(Rebuild, TheGaugePaintsDuringLargeEntriesAndTheirFailuresStillCount)
{
    const std::string large(3'000'000, 'x');
    const std::string old = Gob({{"A", "a"}, {"KEPT", large}, {"B", "b"}});
    Dir.Write("dark.gob", old);
    Files.Write("new", large);
    FakeList list({"new"});
    {
        // A, KEPT and B fit into this limit, and it is passed in the middle of the new file.
        const FileSizeLimit limit(4'000'000);
        EXPECT_THROW(AddGobFiles(Files.Path(), Archive, list, &Gauge, User), FileError);
    }
    EXPECT_TRUE(Contents(Archive) == old);

    AddGobFiles(Files.Path(), Archive, list, &Gauge, User);
    EXPECT_TRUE(Contents(Archive) ==
                Gob({{"A", "a"}, {"KEPT", large}, {"B", "b"}, {"NEW", large}}));
    // Position 1 is the copying of KEPT, after A, and 3 that of the new file, after A, KEPT and B.
    EXPECT_THAT(Gauge.PaintedAt, ElementsAre(1, 3, 4)); // the last while it is put on disk
}

TEST_F(Rebuild, AFileThatVanishesHalfWayPutsTheOldArchiveBack)
{
    // Step 2 means that both old entries are copied and the new file is next.
    Gauge.OnProgress = [&](int steps) { steps == 2 && fs::remove(Files / "new"); };
    EXPECT_THROW(Add({"new"}), FileError);
    EXPECT_EQ(Contents(Archive), Old);
    EXPECT_EQ(Dir.Names(), Strings{"dark.gob"});
}

TEST_F(Rebuild, AKillHalfWayLeavesTheWholeOldArchiveAsTheBackup)
{
    // The fast style forks without starting the test again, so the child works on this test's
    // directory and the parent can look at what it left. SIGKILL gives the child no chance to
    // clean up.
    GTEST_FLAG_SET(death_test_style, "fast");
    Gauge.OnProgress = [](int steps) { steps == 2 && std::raise(SIGKILL); };
    EXPECT_EXIT(Add({"new"}), testing::KilledBySignal(SIGKILL), "");

    Strings names;
    EXPECT_EQ(Dir.Read("dark.~B~"), Old);
    // The half-written file must not pass for an archive, or it could be mistaken for the good
    // one.
    EXPECT_EQ(ReadGobDirectory(Archive, names), GobResult::NotAGob);
}

} // namespace
} // namespace kelvor
