/*
 * Checks the path functions on plain strings and the directory functions on real files in a
 * temporary directory. The string cases need nothing on disk, while the directory tests create
 * names that differ in case, are hidden or lead nowhere.
 */
#include "platform/host/Directory.h"
#include "platform/host/Paths.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelvor {
namespace {

TEST(Paths, ExtensionStartsAtTheLastDotOfTheName)
{
    // A dot counts only behind the last slash, backslash or colon: "a.d:b" gains an extension and
    // doesn't become "a.X".
    const std::pair<const char*, const char*> cases[] = {
        {"dark.gob", "dark.X"},     {"x.y.pal", "x.y.X"},   {"arc", "arc.X"},     {"arc.", "arc.X"},
        {"/a.d/arc", "/a.d/arc.X"}, {"a.d\\b", "a.d\\b.X"}, {"a.d:b", "a.d:b.X"},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(WithExtension(path, ".X"), expected);
}

TEST(Paths, OnlyTheRootEndsInASlash)
{
    EXPECT_EQ(JoinPath("/", "a"), "/a");
    EXPECT_EQ(JoinPath("/ab", "c"), "/ab/c");
    EXPECT_EQ(DirectoryOf("/a"), "/");
    EXPECT_EQ(DirectoryOf("a"), ".");
}

TEST(Paths, MasksMatchAsUnderDos)
{
    // "*.*" also takes names without a dot, "*." takes only those, and blanks after a semicolon
    // are skipped. The last pair is one letter in two cases in Latin-1, which must not match.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"DARK.GOB", "*.gob", true},    {"dark.gobs", "*.gob", false},
        {"readme", "*.*", true},        {"readme", "*.", true},
        {"a.txt", "*.", false},         {"a.b.bm", "*.BM", true},
        {"wall1.bm", "wall?.*", true},  {"wall12.bm", "wall?.*", false},
        {"x.pal", "*.bm; *.pal", true}, {"x.wax", "*.bm;*.pal", false},
        {"\xC4.bm", "\xE4.*", false},
    };
    for (const auto& [name, masks, expected] : cases)
        EXPECT_EQ(MatchesMasks(name, masks), expected) << name << " against " << masks;
}

TEST(Directory, ListsVisibleNamesInAlphabeticalOrder)
{
    TempDir dir;
    for (const char* name : {"b", "A", "C", ".hidden", "sub/x", ".git/x"})
        dir.Write(name, "");
    // A link without a target must turn up neither among the files nor among the subdirectories.
    std::filesystem::create_symlink("nowhere", dir / "broken");

    // Plain byte order would give A, C, b.
    EXPECT_EQ(ListFiles(dir.Path()), (Strings{"A", "b", "C"}));
    EXPECT_EQ(ListSubdirectories(dir.Path()), Strings{"sub"});
}

TEST(Directory, FindsNamesInAnyCaseAndPrefersTheExactOne)
{
    TempDir dir;
    // These two can only exist side by side where the file system tells case apart.
    for (const char* name : {"Dark/LEVEL.lev", "Dark/level.lev"})
        dir.Write(name, "");

    EXPECT_EQ(MatchCaseOnDisk(dir / "DARK/level.lev"), dir / "Dark/level.lev");
    EXPECT_EQ(MatchCaseOnDisk(dir / "dark/LEVEL.LEV"), dir / "Dark/LEVEL.lev");
    // Only the part that exists takes the spelling on disk; from "none" on, the path stays as
    // given.
    EXPECT_EQ(MatchCaseOnDisk(dir / "dark/none/New"), dir / "Dark/none/New");

    const FileNameIndex index(dir / "Dark");
    EXPECT_EQ(index.Find("level.lev"), "level.lev");
    // Neither name fits exactly, and the one that comes first in byte order is expected.
    EXPECT_EQ(index.Find("LEVEL.LEV"), "LEVEL.lev");
    EXPECT_EQ(index.Find("other"), std::nullopt);
}

} // namespace
} // namespace kelvor
