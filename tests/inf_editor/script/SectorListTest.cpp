/*
 * Checks finding, building and loading the sector list that belongs to a script. Files beside the
 * script are matched without regard to case, an existing list is preferred to building one from
 * the .lev file, and loading sorts the names but keeps duplicates.
 */
#include "inf_editor/script/SectorList.h"

#include "tests/support/Files.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kelvor {
namespace {

TEST(SectorList, IsBuiltFromTheNameLinesOutsideComments)
{
    TempDir dir;
    // "names" matches by its beginning; a NAME without a word and a line holding a comment mark
    // give nothing.
    dir.Write("SECBASE.LEV", "LEVELNAME X\r\n  NAME  lift extra\nnames\tDoor\r\nNAME\r\n/*\r\n"
                             "NAME hidden\r\n*/\r\nNAME marked */\r\nName lift\r\nname arch");

    const auto source = FindSectorList(dir / "secbase.inf");
    ASSERT_TRUE(source);
    BuildSectorList(*source);

    EXPECT_EQ(dir.Read("secbase.$sf"), DosText({"lift", "Door", "lift", "arch"}));
    EXPECT_EQ(LoadSectorList(source->ListPath), (Strings{"arch", "Door", "lift", "lift"}));
}

TEST(SectorList, AnExistingListIsUsedAsItIs)
{
    TempDir dir;
    dir.Write("level.lev", "NAME new");
    dir.Write("LEVEL.$SF", "two words\n b");

    const auto source = FindSectorList(dir / "level");
    ASSERT_TRUE(source);
    EXPECT_EQ(source->LevPath, "");
    EXPECT_EQ(LoadSectorList(source->ListPath), (Strings{" b", "two words"}));
}

TEST(SectorList, AScriptIsNeverItsOwnList)
{
    TempDir dir;
    dir.Write("a.lev", "NAME x");
    EXPECT_FALSE(FindSectorList(dir.Write("a.$SF", "items 0")));
    // Through the link, script and list are one file, and building the list would overwrite the
    // script.
    std::filesystem::create_symlink("a.$SF", dir / "a.inf");
    EXPECT_FALSE(FindSectorList(dir / "a.inf"));
}

} // namespace
} // namespace kelvor
