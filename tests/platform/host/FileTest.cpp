/*
 * Checks buffered reading and writing of large files, and that SaveWholeFile either replaces a
 * file completely or leaves the old one as it was, with no other file beside it.
 */
#include "platform/host/SafeWriting.h"
#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelvor {
namespace {

namespace fs = std::filesystem;

TEST(File, SeeksAndReadsAcrossItsBuffer)
{
    TempDir dir;
    std::string bytes;
    // Consecutive numbers are written out, so that a piece read from a wrong position will differ.
    for (int i = 0; bytes.size() < 700'000; ++i)
        bytes += std::to_string(i);

    NewFile output(dir / "big");
    output.Write(bytes);
    EXPECT_EQ(output.Position(), std::ssize(bytes));
    // The patch leaves the position at 9, far before the end. Keep must not cut the file there.
    output.Seek(4);
    output.Write("patch");
    output.Keep();
    bytes.replace(4, 5, "patch");
    ASSERT_EQ(dir.Read("big"), bytes);

    InputFile input(dir / "big");
    // The read at 262,140 crosses 256 KiB, which is 262,144; the others jump back a little, far
    // ahead, to the start and to the end.
    for (const std::int64_t position : {0, 262'140, 262'100, 600'000, 3, 699'990}) {
        std::string piece(10, ' ');
        input.Seek(position);
        input.Read(piece);
        EXPECT_EQ(piece, bytes.substr(position, 10));
        EXPECT_EQ(input.Position(), position + 10);
    }
    std::string tooMuch(100, ' ');
    // Fewer than 100 bytes are left, and a short read must throw.
    EXPECT_THROW(input.Read(tooMuch), FileError);
}

TEST(File, RefusesWhatIsNoRegularFileWithoutBlocking)
{
    TempDir dir;
    // Opening a pipe that has no writer would normally block, and the test would hang.
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0600), 0);
    for (const std::string& path : {dir / "pipe", dir.Path()}) {
        EXPECT_THROW(InputFile{path}, FileError);
        EXPECT_THROW(SaveWholeFile(path, "x"), FileError);
    }
    EXPECT_EQ(dir.Names(), Strings{"pipe"});
}

TEST(SaveWholeFile, KeepsPermissionsAndFollowsALink)
{
    TempDir dir;
    chmod(dir.Write("real/file", "old").c_str(), 0640);
    fs::create_symlink("real/file", dir / "link");

    SaveWholeFile(dir / "link", "new");

    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(dir.Read("real/file"), "new");
    EXPECT_EQ(fs::status(dir / "real/file").permissions(), fs::perms(0640));
    // The new file must replace the link's target in its own directory, leaving no temporary file
    // there.
    EXPECT_EQ(dir.Names("real"), Strings{"file"});
}

TEST(SaveWholeFile, LeavesTheOldFileWhenItIsReadOnlyOrTheDiskIsFull)
{
    TempDir dir;
    const std::string path = dir.Write("file", "old");
    try {
        // The limit lies between the 3 old bytes and the 8 new ones. It ends with the try block,
        // before the later checks.
        const FileSizeLimit limit(4);
        SaveWholeFile(path, "too long");
        FAIL();
    } catch (const FileError& error) {
        EXPECT_EQ(error.what(), path + ": File too large");
    }
    // Renaming another file over this one would need only the directory's permission, so the
    // file's own read-only mode has to be respected separately.
    chmod(path.c_str(), 0444);
    EXPECT_THROW(SaveWholeFile(path, "new"), FileError);

    EXPECT_EQ(dir.Read("file"), "old");
    EXPECT_EQ(dir.Names(), Strings{"file"});
}

} // namespace
} // namespace kelvor
