/*
 * Checks how the directory of an archive is read into names and into listing lines. The archives
 * are built byte by byte, so broken headers and odd records can be tried too. Success replaces the
 * caller's list, while failure must leave it alone; the entry "old" tells the two apart.
 */
#include "gob_manager/archive/GobArchive.h"
#include "tests/support/Gobs.h"

#include <gtest/gtest.h>

namespace kelvor {
namespace {

TEST(GobDirectory, ListsNamesAndLinesInDirectoryOrder)
{
    TempDir dir;
    const std::string path =
        dir.Write(std::string(100, 'd') + "/a.gob",
                  RawGob("", {GobRecord(8, 10, std::string("Z.BM\0junk", 9)),
                              GobRecord(123456789, -1, "THIRTEEN.CHAR"), GobRecord(0, 0, "")}));
    Strings texts = {"old"};

    EXPECT_EQ(ReadGobDirectory(path, texts), GobResult::Ok);
    EXPECT_EQ(texts, (Strings{"Z.BM", "THIRTEEN.CHAR", ""}));
    EXPECT_EQ(ListGobDirectory(path, texts), GobResult::Ok);
    EXPECT_EQ(texts, (Strings{"Z.BM                   8          10",
                              "THIRTEEN.CHA    123456789          -1",
                              "                       0           0"}));
}

TEST(GobDirectory, ADamagedArchiveLeavesTheListAsItWas)
{
    const std::string whole = Gob({{"A", "a"}});
    // In turn: no bytes, no header fields, a wrong fourth byte, a last byte missing, a negative
    // offset, an offset of 9 that leaves 3 of 12 bytes for the 4-byte count, and a count far
    // beyond the file.
    const std::string damaged[] = {
        "",
        "GOB\n",
        "GOB\r" + whole.substr(4),
        whole.substr(0, whole.size() - 1),
        "GOB\n" + LittleEndian(-4) + LittleEndian(0),
        "GOB\n" + LittleEndian(9) + LittleEndian(0),
        "GOB\n" + LittleEndian(8) + LittleEndian(INT32_MAX),
    };
    TempDir dir;
    Strings names = {"old"};
    for (const std::string& bytes : damaged)
        EXPECT_EQ(ReadGobDirectory(dir.Write("a.gob", bytes), names), GobResult::NotAGob);
    EXPECT_EQ(ReadGobDirectory(dir / "none", names), GobResult::FileMissing);
    // A directory is reported like a missing file.
    EXPECT_EQ(ReadGobDirectory(dir.Path(), names), GobResult::FileMissing);
    EXPECT_EQ(names, Strings{"old"});
}

TEST(GobDirectory, ANegativeCountIsAnEmptyArchive)
{
    TempDir dir;
    Strings names = {"old"};
    EXPECT_EQ(ReadGobDirectory(dir.Write("a", "GOB\n" + LittleEndian(8) + LittleEndian(-5)), names),
              GobResult::Ok);
    EXPECT_EQ(names, Strings{});
}

} // namespace
} // namespace kelvor
