/*
 * Checks how single values are read from and written to INI files, using files in a temporary
 * directory. Reading is judged by the returned value and the buffer. Writing is judged by the
 * file's exact bytes and by the names left in the directory, because the new content goes through
 * a temporary file beside the old one. The last two tests make that step fail and expect the old
 * file unchanged.
 */
#include "listers/console/ConsoleLib.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelvor {
namespace {

TEST(ConsoleSettings, ReadsExactMatchesOnly)
{
    // The first of two equal keys wins, and a section may be continued further down. The buffer of
    // 4 holds three characters and the closing zero, so "default" arrives as "def". A default
    // counts as length 0.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"[S]\r\nk=1\r\nk=2\r\n", "1", 1},
        {"[S]\nk=abcdef\n", "abc", 3},
        {"[S]\n[T]\nk=1\n[S]\nk=22", "22", 2},
        {"[S]\nk=\n", "", 0},
        {"k=1\n[s]\nk=1\n [S]\nk=1\n[S]\nk =1\nK=1\n", "def", 0},
    };
    TempDir dir;
    char buffer[4];
    for (const auto& [file, value, length] : cases) {
        EXPECT_EQ(IniReadString("S", "k", "default", buffer, 4, dir.Write("s", file).c_str()),
                  length);
        EXPECT_STREQ(buffer, value);
    }
    EXPECT_EQ(IniReadString("S", "k", "no", buffer, 4, (dir / "missing").c_str()), 0);
    EXPECT_STREQ(buffer, "no");
}

TEST(ConsoleSettings, ReadsNumbersUpToTheFirstMisfit)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // An empty value gives the default, but text without a number gives 0. Integers wrap at 16
    // bits, 70000 - 65536 = 4464, and stop at the "e" of an exponent.
    const std::tuple<std::string, int, float> cases[] = {
        {"", 7, 0.1f},
        {"info", 0, 0},
        {" -12.5x", -12, -12.5f},
        {"+1e2", 1, 100.0f},
        {"70000", 4464, 70000},
        {"1e50", 1, infinity},
        {"1e400", 1, infinity},
        {"-1e400", -1, -infinity},
        {"1e-400", 1, 0},
    };
    TempDir dir;
    for (const auto& [text, integer, real] : cases) {
        const std::string path = dir.Write("s", "[S]\nk=" + text + '\n');
        EXPECT_EQ(IniReadInt("S", "k", 7, path.c_str()), integer);
        EXPECT_EQ(IniReadFloat("S", "k", 0.1f, path.c_str()), real);
    }
}

TEST(ConsoleSettings, WritesInPlaceUnderTheHeaderOrInANewSection)
{
    const std::string longLine = "a=" + std::string(600, 'x');
    // A new key goes directly under its header, and a key of the same name in another section is
    // left alone. A new section starts with a line break: after a finished line that makes a blank
    // line, after an unfinished one it merely ends it.
    const std::pair<std::string, Strings> cases[] = {
        {"[S]\r\na=1\r\nk=1\r\n;end\r\n", {"[S]", "a=1", "k=2", ";end"}},
        {"[S]\na=1\n[T]\nk=1\n", {"[S]", "k=2", "a=1", "[T]", "k=1"}},
        {"k=1\n[T]\n", {"k=1", "[T]", "", "[S]", "k=2"}},
        {"[T]\nx=1", {"[T]", "x=1", "[S]", "k=2"}},
        {"[S]", {"[S]", "k=2"}},
        {"[S]\nk=1", {"[S]", "k=2"}},
        {"[S]\nk=" + longLine + '\n' + longLine + '\n', {"[S]", "k=2", longLine}},
    };
    TempDir dir;
    for (const auto& [before, after] : cases) {
        EXPECT_EQ(IniWriteInt("S", "k", 2, dir.Write("SETUP.INI", before).c_str()), 0);
        EXPECT_EQ(dir.Read("SETUP.INI"), DosText(after));
        EXPECT_EQ(dir.Names(), Strings{"SETUP.INI"});
    }

    IniWriteFloat("S", "k", 1.5f, (dir / "new").c_str());
    EXPECT_EQ(dir.Read("new"), "[S]\r\nk=1.500000\r\n");
}

TEST(ConsoleSettings, AnObstacleAtTheTemporaryNameLeavesTheOldFile)
{
    // The last three characters become $$$. They are appended instead where the name is too short
    // or would stay the same.
    const std::pair<std::string, std::string> cases[] = {
        {"CONFIG", "CON$$$"}, {"a.$$$", "a.$$$$$$"}, {"ab", "ab$$$"}};
    for (const auto& [name, temporaryName] : cases) {
        TempDir dir;
        const std::string path = dir.Write(name, "[S]\r\nk=1\r\n");
        IniWriteString("S", "k", "2", path.c_str());
        // This makes the temporary name a directory with a file in it, which can be neither opened
        // for writing nor simply deleted.
        dir.Write(temporaryName + "/in the way", "");
        IniWriteString("S", "k", "3", path.c_str());
        EXPECT_EQ(dir.Read(name), "[S]\r\nk=2\r\n");
    }
}

TEST(ConsoleSettings, AFullDiskLeavesTheOldFileAndNoOther)
{
    TempDir dir;
    const std::string path = dir.Write("SETUP.INI", "[S]\r\nk=1\r\n");
    {
        // The new content needs 10 bytes, so writing fails partway. The return value is 0 here as
        // after a success, so only the file can tell.
        const FileSizeLimit limit(6);
        EXPECT_EQ(IniWriteString("S", "k", "2", path.c_str()), 0);
    }
    EXPECT_EQ(dir.Read("SETUP.INI"), "[S]\r\nk=1\r\n");
    EXPECT_EQ(dir.Names(), Strings{"SETUP.INI"});
}

} // namespace
} // namespace kelvor
